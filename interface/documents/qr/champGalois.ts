// Arithmetic in GF(256) with the primitive polynomial x⁸ + x⁴ + x³ + x² + 1 (285) and generator α = 2,
// the field of QR error correction. Products go through exponent and logarithm tables built once; the
// exponent table is doubled to 512 entries so that a sum of two logarithms needs no reduction mod 255.

const POLYNOME_PRIMITIF = 285;

/** EXPOSANTS[i] = αⁱ for 0 ≤ i < 512 (the second half repeats the first, as α²⁵⁵ = 1). */
export const EXPOSANTS = new Uint8Array(512);
/** LOGARITHMES[x] = i with αⁱ = x, for x from 1 to 255 (the entry for 0 is unused). */
export const LOGARITHMES = new Uint8Array(256);

let valeur = 1;
for (let i = 0; i < 255; i++) {
  EXPOSANTS[i] = valeur;
  LOGARITHMES[valeur] = i;
  valeur <<= 1;
  if (valeur & 0x100) valeur ^= POLYNOME_PRIMITIF;
}
for (let i = 255; i < 512; i++) EXPOSANTS[i] = EXPOSANTS[i - 255];

export function multiplierGf(a: number, b: number): number {
  return a === 0 || b === 0 ? 0 : EXPOSANTS[LOGARITHMES[a] + LOGARITHMES[b]];
}
