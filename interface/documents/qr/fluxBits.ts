// The data codewords of a byte-mode symbol: header, bytes, terminator and padding, bits written most
// significant first.

import type { VersionQr } from './versions';

const MODE_OCTETS = 0b0100;
/** Pad codewords, used alternately (11101100 and 00010001 in the standard). */
const BOURRAGE = [236, 17] as const;

/** Accumulates bits, most significant first, into whole bytes. */
class FluxBits {
  private readonly bits: number[] = [];

  ajouter(valeur: number, longueur: number): void {
    for (let i = longueur - 1; i >= 0; i--) this.bits.push((valeur >>> i) & 1);
  }

  get longueur(): number {
    return this.bits.length;
  }

  /** The bits as bytes; the caller pads to a byte boundary first. */
  octets(): number[] {
    const resultat: number[] = [];
    for (let i = 0; i < this.bits.length; i += 8) {
      let octet = 0;
      for (let j = 0; j < 8; j++) octet = (octet << 1) | (this.bits[i + j] ?? 0);
      resultat.push(octet);
    }
    return resultat;
  }
}

/**
 * The version's data codewords for these bytes. The bytes must fit (at most data codewords − 2): the
 * caller chose the version and cut the text accordingly.
 */
export function motsDonnees(octets: Uint8Array, version: VersionQr): Uint8Array {
  const capacite = version.motsDonnees * 8;
  if (octets.length > version.motsDonnees - 2) throw new RangeError(`${octets.length} octets ne tiennent pas dans la version ${version.numero}`);
  const flux = new FluxBits();
  flux.ajouter(MODE_OCTETS, 4);
  flux.ajouter(octets.length, 8);
  for (const octet of octets) flux.ajouter(octet, 8);
  flux.ajouter(0, Math.min(4, capacite - flux.longueur));
  flux.ajouter(0, (8 - (flux.longueur % 8)) % 8);
  const mots = flux.octets();
  for (let i = 0; mots.length < version.motsDonnees; i++) mots.push(BOURRAGE[i % 2]);
  return Uint8Array.from(mots);
}
