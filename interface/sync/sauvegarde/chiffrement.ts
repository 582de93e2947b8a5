// Encryption of a backup payload under a passphrase: PBKDF2-HMAC-SHA-256 over the passphrase's UTF-8
// bytes (as typed, not trimmed) gives a 32-byte AES-256 key; AES-GCM with a 12-byte nonce, no additional
// data and a 128-bit tag encrypts the payload's compact JSON. Salt and nonce are new for every backup.
//
// Backups are made and restored on the owner's machine only, a secure context: WebCrypto is there. The key
// comes from the same PBKDF2 derivation as the account credentials.

import { bytesToHex } from '@noble/hashes/utils.js';
import { octetsDuHex, hacherSecret } from '../../accounts';
import { ErreurVelmor } from '../../bridge';
import { construireEnveloppe, iterationsAdmises, ITERATIONS_SAUVEGARDE, lireEnveloppe, OCTETS_IV, OCTETS_SEL, type EnveloppeSauvegarde } from './enveloppe';
import { MESSAGE_PHRASE_SAUVEGARDE_COURTE, MESSAGE_RESTAURATION_INVALIDE } from './messages';

export const LONGUEUR_MIN_PHRASE = 6;
/** An AES-256 key. */
export const OCTETS_CLE = 32;

/** At least six characters (counted as the user sees them, not as UTF-16 units). */
export function phraseSuffisante(phrase: unknown): phrase is string {
  return typeof phrase === 'string' && [...phrase].length >= LONGUEUR_MIN_PHRASE;
}

/** The 32 bytes of the AES-256 key that `phrase` gives under `sel` and `iterations`. */
export async function deriverCleBrute(phrase: string, sel: Uint8Array, iterations: number): Promise<Uint8Array<ArrayBuffer>> {
  return octetsDuHex(await hacherSecret(phrase, bytesToHex(sel), iterations));
}

async function importerCle(brute: Uint8Array): Promise<CryptoKey> {
  return crypto.subtle.importKey('raw', Uint8Array.from(brute), 'AES-GCM', false, ['encrypt', 'decrypt']);
}

async function deriverCle(phrase: string, sel: Uint8Array<ArrayBuffer>, iterations: number): Promise<CryptoKey> {
  return importerCle(await deriverCleBrute(phrase, sel, iterations));
}

/** The envelope's fields as bytes, before they are written out as arrays of numbers. */
export interface ChiffrementSauvegarde {
  iterations: number;
  sel: Uint8Array;
  iv: Uint8Array;
  /** The ciphertext followed by its tag. */
  donnees: Uint8Array;
}

/** `chargeUtile` encrypted under `phrase`, with a fresh salt and nonce. */
export async function chiffrerOctets(chargeUtile: object, phrase: string, iterations: number = ITERATIONS_SAUVEGARDE): Promise<ChiffrementSauvegarde> {
  if (!phraseSuffisante(phrase)) throw new ErreurVelmor(MESSAGE_PHRASE_SAUVEGARDE_COURTE);
  if (!iterationsAdmises(iterations)) throw new Error(`Nombre d'itérations hors limites : ${iterations}`);
  const sel = crypto.getRandomValues(new Uint8Array(OCTETS_SEL));
  return chiffrerAvecCle(chargeUtile, await deriverCleBrute(phrase, sel, iterations), sel, iterations);
}

/**
 * `chargeUtile` encrypted under a key already derived (by `deriverCleBrute`) from `sel` and `iterations`,
 * with a fresh nonce: the same envelope as a backup made from the passphrase, which opens it. The
 * automatic backups use it, so that the passphrase is typed once and never kept.
 */
export async function chiffrerAvecCle(chargeUtile: object, cleBrute: Uint8Array, sel: Uint8Array, iterations: number): Promise<ChiffrementSauvegarde> {
  if (cleBrute.length !== OCTETS_CLE || sel.length !== OCTETS_SEL || !iterationsAdmises(iterations)) {
    throw new Error('Clé de sauvegarde incomplète');
  }
  const iv = crypto.getRandomValues(new Uint8Array(OCTETS_IV));
  const cle = await importerCle(cleBrute);
  const clair = new TextEncoder().encode(JSON.stringify(chargeUtile));
  const donnees = new Uint8Array(await crypto.subtle.encrypt({ name: 'AES-GCM', iv }, cle, clair));
  return { iterations, sel: Uint8Array.from(sel), iv, donnees };
}

/** The envelope of `chargeUtile` under `phrase`, with a fresh salt and nonce. */
export async function chiffrerSauvegarde(chargeUtile: object, phrase: string, iterations: number = ITERATIONS_SAUVEGARDE): Promise<EnveloppeSauvegarde> {
  const { sel, iv, donnees } = await chiffrerOctets(chargeUtile, phrase, iterations);
  return construireEnveloppe(iterations, sel, iv, donnees);
}

/**
 * The payload of a parsed file. Every failure (not an envelope, a count outside the bounds, a wrong
 * passphrase or an altered byte, which fail the authentication, a payload that is not a JSON object)
 * throws the restore's one message.
 */
export async function dechiffrerSauvegarde(enveloppe: unknown, phrase: string): Promise<Record<string, unknown>> {
  const lue = lireEnveloppe(enveloppe);
  let texte: string;
  try {
    const cle = await deriverCle(String(phrase), lue.sel, lue.iterations);
    const clair = await crypto.subtle.decrypt({ name: 'AES-GCM', iv: lue.iv }, cle, lue.donnees);
    texte = new TextDecoder('utf-8', { fatal: true }).decode(clair);
  } catch {
    throw new ErreurVelmor(MESSAGE_RESTAURATION_INVALIDE);
  }
  let chargeUtile: unknown;
  try {
    chargeUtile = JSON.parse(texte);
  } catch {
    throw new ErreurVelmor(MESSAGE_RESTAURATION_INVALIDE);
  }
  if (!chargeUtile || typeof chargeUtile !== 'object' || Array.isArray(chargeUtile)) {
    throw new ErreurVelmor(MESSAGE_RESTAURATION_INVALIDE);
  }
  return chargeUtile as Record<string, unknown>;
}
