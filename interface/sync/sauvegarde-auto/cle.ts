// The key of the automatic backups, as the host keeps it in a file readable by the owner's account only.
//
// The passphrase is typed once, when the backups are turned on: the AES-256 key is derived from it with a
// fresh salt and the manual backup's iteration count, and only the key, the salt and the count are kept.
// Every automatic backup is then an ordinary backup envelope (that salt, that count, a fresh nonce), which
// the manual restore opens with the passphrase. The passphrase itself is never written anywhere.

import { bytesToHex } from '@noble/hashes/utils.js';
import { octetsDuHex } from '../../accounts';
import { ITERATIONS_SAUVEGARDE, iterationsAdmises, OCTETS_SEL } from '../sauvegarde/enveloppe';
import { deriverCleBrute, OCTETS_CLE } from '../sauvegarde/chiffrement';

export interface CleSauvegardeAuto {
  version: 1;
  /** The 32-byte AES-256 key, in lower-case hexadecimal. */
  cle: string;
  /** The 16-byte salt it was derived with, in lower-case hexadecimal (written into every envelope). */
  sel: string;
  iterations: number;
  /** Where the backups go: an absolute path, or "" for the host's default folder. */
  dossier: string;
}

/** Derives the key of `phrase` under a new salt (about a second: the manual backup's count). */
export async function creerCleAuto(phrase: string, dossier: string, iterations: number = ITERATIONS_SAUVEGARDE): Promise<CleSauvegardeAuto> {
  const sel = crypto.getRandomValues(new Uint8Array(OCTETS_SEL));
  const cle = await deriverCleBrute(phrase, sel, iterations);
  return { version: 1, cle: bytesToHex(cle), sel: bytesToHex(sel), iterations, dossier };
}

const hexDe = (valeur: unknown, octets: number) => typeof valeur === 'string' && new RegExp(`^[0-9a-f]{${2 * octets}}$`).test(valeur);

/** The key file's text read back, or null when it is not a complete key (damaged or edited by hand). */
export function lireCleAuto(texte: string): CleSauvegardeAuto | null {
  let lu: unknown;
  try {
    lu = JSON.parse(texte);
  } catch {
    return null;
  }
  if (!lu || typeof lu !== 'object' || Array.isArray(lu)) return null;
  const { version, cle, sel, iterations, dossier } = lu as Record<string, unknown>;
  if (version !== 1 || !hexDe(cle, OCTETS_CLE) || !hexDe(sel, OCTETS_SEL) || !iterationsAdmises(iterations) || typeof dossier !== 'string') return null;
  return { version, cle: cle as string, sel: sel as string, iterations, dossier };
}

/** The key and salt as bytes, for the encryption. */
export function octetsCleAuto(cle: CleSauvegardeAuto): { cle: Uint8Array; sel: Uint8Array } {
  return { cle: octetsDuHex(cle.cle), sel: octetsDuHex(cle.sel) };
}
