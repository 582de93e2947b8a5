// The backup file as it is written and read: a JSON envelope naming its algorithms and carrying the
// key-derivation salt, the nonce and the ciphertext (with its tag) as arrays of byte values.
//
// A file comes from outside: its fields are checked before any work is done with them. The iteration
// count in particular is bounded, since a crafted count (two billion, say) would keep the application
// deriving a key for hours.

import { ErreurVelmor } from '../../bridge';
import { MESSAGE_RESTAURATION_INVALIDE } from './messages';

/** Iterations of the key derivation for every new backup. */
export const ITERATIONS_SAUVEGARDE = 600_000;
/** Bounds on the count a file may carry; outside them the file is refused before any derivation. */
export const ITERATIONS_MIN = 1_000;
export const ITERATIONS_MAX = 10_000_000;

export const OCTETS_SEL = 16;
export const OCTETS_IV = 12;
/** The AES-GCM authentication tag that ends `donnees`. */
export const OCTETS_TAG = 16;

export const TYPE_MEDIA_SAUVEGARDE = 'application/json';

export interface EnveloppeSauvegarde {
  version: 1;
  algorithme: 'AES-256-GCM';
  kdf: 'PBKDF2-SHA-256';
  iterations: number;
  /** The 16 bytes of the key-derivation salt. */
  sel: number[];
  /** The 12 bytes of the AES-GCM nonce. */
  iv: number[];
  /** The ciphertext followed by its 16-byte tag. */
  donnees: number[];
}

/** What decryption needs from a file, checked. */
export interface EnveloppeLue {
  iterations: number;
  sel: Uint8Array<ArrayBuffer>;
  iv: Uint8Array<ArrayBuffer>;
  donnees: Uint8Array<ArrayBuffer>;
}

/** The envelope with its fields in the file's order. */
export function construireEnveloppe(iterations: number, sel: Uint8Array, iv: Uint8Array, donnees: Uint8Array): EnveloppeSauvegarde {
  return {
    version: 1,
    algorithme: 'AES-256-GCM',
    kdf: 'PBKDF2-SHA-256',
    iterations,
    sel: [...sel],
    iv: [...iv],
    donnees: [...donnees],
  };
}

/** The file's text: two-space indentation, every byte value on its own line. */
export function texteEnveloppe(enveloppe: EnveloppeSauvegarde): string {
  return JSON.stringify(enveloppe, null, 2);
}

/** "scp-sauvegarde-<milliseconds since 1970>.velmor.json". */
export function nomFichierSauvegarde(instant: Date): string {
  return `scp-sauvegarde-${instant.getTime()}.velmor.json`;
}

/** True for an integer count a new backup or a file may use. */
export function iterationsAdmises(iterations: unknown): iterations is number {
  return Number.isInteger(iterations) && (iterations as number) >= ITERATIONS_MIN && (iterations as number) <= ITERATIONS_MAX;
}

/** A file's count: missing (or null) and 0 mean the standard count; anything outside the bounds is refused. */
export function iterationsDuFichier(valeur: unknown): number | null {
  if (valeur === undefined || valeur === null || valeur === 0) return ITERATIONS_SAUVEGARDE;
  return iterationsAdmises(valeur) ? valeur : null;
}

/** The bytes of an array of integers 0..255 of the expected length (any length from `minimum` when not fixed). */
function octets(valeur: unknown, longueur: { exacte?: number; minimum?: number }): Uint8Array<ArrayBuffer> | null {
  if (!Array.isArray(valeur)) return null;
  if (longueur.exacte !== undefined && valeur.length !== longueur.exacte) return null;
  if (longueur.minimum !== undefined && valeur.length < longueur.minimum) return null;
  if (!valeur.every((octet) => Number.isInteger(octet) && octet >= 0 && octet <= 255)) return null;
  return Uint8Array.from(valeur as number[]);
}

/**
 * The checked fields of a parsed file. `version`, `algorithme` and `kdf` are there for the reader and are
 * not checked. Throws the restore's message for anything that is not a usable envelope.
 */
export function lireEnveloppe(enveloppe: unknown): EnveloppeLue {
  const refus = () => new ErreurVelmor(MESSAGE_RESTAURATION_INVALIDE);
  if (!enveloppe || typeof enveloppe !== 'object' || Array.isArray(enveloppe)) throw refus();
  const champs = enveloppe as Record<string, unknown>;
  const iterations = iterationsDuFichier(champs.iterations);
  const sel = octets(champs.sel, { exacte: OCTETS_SEL });
  const iv = octets(champs.iv, { exacte: OCTETS_IV });
  const donnees = octets(champs.donnees, { minimum: OCTETS_TAG });
  if (iterations === null || !sel || !iv || !donnees) throw refus();
  return { iterations, sel, iv, donnees };
}
