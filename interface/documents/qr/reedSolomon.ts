// Reed-Solomon error-correction codewords of a QR block: the remainder of the block polynomial times xⁿ
// divided by the generator polynomial of degree n, the product of (x − αⁱ) for i from 0 to n − 1.

import { EXPOSANTS, multiplierGf } from './champGalois';

/**
 * Coefficients of the generator polynomial of degree n, highest degree first, the leading 1 left out
 * (it is implied): n values. In GF(256) subtraction is XOR, so (x − αⁱ) is (x + αⁱ).
 */
export function polynomeGenerateur(degre: number): Uint8Array {
  // Full coefficients, highest degree first, starting from the polynomial 1.
  let produit = Uint8Array.of(1);
  for (let i = 0; i < degre; i++) {
    const suivant = new Uint8Array(produit.length + 1);
    for (let j = 0; j < produit.length; j++) {
      suivant[j] ^= produit[j];
      suivant[j + 1] ^= multiplierGf(produit[j], EXPOSANTS[i]);
    }
    produit = suivant;
  }
  return produit.slice(1);
}

/** The `degre` error-correction codewords of a block of data codewords. */
export function motsCorrection(donnees: Uint8Array, degre: number): Uint8Array {
  const generateur = polynomeGenerateur(degre);
  // Long division kept as a shift register of the running remainder.
  const reste = new Uint8Array(degre);
  for (const mot of donnees) {
    const facteur = mot ^ reste[0];
    reste.copyWithin(0, 1);
    reste[degre - 1] = 0;
    for (let j = 0; j < degre; j++) reste[j] ^= multiplierGf(generateur[j], facteur);
  }
  return reste;
}
