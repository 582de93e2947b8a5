// Encryption of a backup payload under a passphrase: PBKDF2-HMAC-SHA-256 over the passphrase's UTF-8
// bytes (as typed, not trimmed) gives a 32-byte AES-256 key; AES-GCM with a 12-byte nonce, no additional
// data and a 128-bit tag encrypts the payload's compact JSON. Salt and nonce are new for every backup.
//
// Backups are made and restored on the owner's machine only, a secure context: WebCrypto is there. The key
// comes from the same PBKDF2 derivation as the account credentials.

import { bytesToHex } from '@noble/hashes/utils.js';
import { octetsDuHex, hacherSecret } from '../../accounts/identification/secret';
import { ErreurVelmor } from '../../bridge/texteEchec';
import {
  construireEnveloppe,
  iterationsAdmises,
  ITERATIONS_SAUVEGARDE,
  lireEnveloppe,
  OCTETS_IV,
  OCTETS_SEL,
  type EnveloppeSauvegarde,
} from './enveloppe';
import { MESSAGE_PHRASE_SAUVEGARDE_COURTE, MESSAGE_RESTAURATION_INVALIDE } from './messages';

export const LONGUEUR_MIN_PHRASE = 6;

/** At least six characters (counted as the user sees them, not as UTF-16 units). */
export function phraseSuffisante(phrase: unknown): phrase is string {
  return typeof phrase === 'string' && [...phrase].length >= LONGUEUR_MIN_PHRASE;
}

async function deriverCle(phrase: string, sel: Uint8Array<ArrayBuffer>, iterations: number): Promise<CryptoKey> {
  const brute = octetsDuHex(await hacherSecret(phrase, bytesToHex(sel), iterations));
  return crypto.subtle.importKey('raw', brute, 'AES-GCM', false, ['encrypt', 'decrypt']);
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
export async function chiffrerOctets(
  chargeUtile: object,
  phrase: string,
  iterations: number = ITERATIONS_SAUVEGARDE,
): Promise<ChiffrementSauvegarde> {
  if (!phraseSuffisante(phrase)) throw new ErreurVelmor(MESSAGE_PHRASE_SAUVEGARDE_COURTE);
  if (!iterationsAdmises(iterations)) throw new Error(`Nombre d'itérations hors limites : ${iterations}`);
  const sel = crypto.getRandomValues(new Uint8Array(OCTETS_SEL));
  const iv = crypto.getRandomValues(new Uint8Array(OCTETS_IV));
  const cle = await deriverCle(phrase, sel, iterations);
  const clair = new TextEncoder().encode(JSON.stringify(chargeUtile));
  const donnees = new Uint8Array(await crypto.subtle.encrypt({ name: 'AES-GCM', iv }, cle, clair));
  return { iterations, sel, iv, donnees };
}

/** The envelope of `chargeUtile` under `phrase`, with a fresh salt and nonce. */
export async function chiffrerSauvegarde(
  chargeUtile: object,
  phrase: string,
  iterations: number = ITERATIONS_SAUVEGARDE,
): Promise<EnveloppeSauvegarde> {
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
