// The one credential hash of the system: PBKDF2-HMAC-SHA-256 of the secret's UTF-8 bytes under the account's
// 16-byte salt, 600 000 iterations, 32 bytes written as 64 lower-case hexadecimal characters. PINs and
// passwords are only ever stored, published to the LAN server and compared in this form.
//
// The owner's window is a secure context and has WebCrypto. Collaborators load the same page over plain
// HTTP from a LAN address: there `crypto.subtle` does not exist, only `crypto.getRandomValues`. The
// derivation then runs in JavaScript (@noble/hashes), in slices that give the event loop back to the page.
// Both paths give the same text.

import { pbkdf2Async } from '@noble/hashes/pbkdf2.js';
import { sha256 } from '@noble/hashes/sha2.js';
import { bytesToHex } from '@noble/hashes/utils.js';

export const ITERATIONS_SECRET = 600_000;
const OCTETS_HASH = 32;
const OCTETS_SEL = 16;

/** The bytes of a hexadecimal text; refuses an empty, odd-length or non-hexadecimal text. */
export function octetsDuHex(hex: string): Uint8Array<ArrayBuffer> {
  if (typeof hex !== 'string' || hex.length === 0 || hex.length % 2 !== 0 || !/^[0-9a-fA-F]+$/.test(hex)) {
    throw new Error('Sel de compte illisible');
  }
  const octets = new Uint8Array(hex.length / 2);
  for (let i = 0; i < octets.length; i++) octets[i] = parseInt(hex.slice(2 * i, 2 * i + 2), 16);
  return octets;
}

/** A new salt: 16 bytes from the platform's secure random source, as 32 lower-case hexadecimal characters. */
export function genererSelHex(): string {
  return bytesToHex(crypto.getRandomValues(new Uint8Array(OCTETS_SEL)));
}

/** Derivation with the platform's WebCrypto. */
export async function deriverWebCrypto(
  subtle: SubtleCrypto,
  secret: Uint8Array<ArrayBuffer>,
  sel: Uint8Array<ArrayBuffer>,
  iterations: number,
): Promise<string> {
  const cle = await subtle.importKey('raw', secret, 'PBKDF2', false, ['deriveBits']);
  const bits = await subtle.deriveBits({ name: 'PBKDF2', hash: 'SHA-256', salt: sel, iterations }, cle, OCTETS_HASH * 8);
  return bytesToHex(new Uint8Array(bits));
}

/** Derivation in JavaScript, for pages without WebCrypto; yields to the event loop every few milliseconds. */
export async function deriverRepli(secret: Uint8Array<ArrayBuffer>, sel: Uint8Array<ArrayBuffer>, iterations: number): Promise<string> {
  return bytesToHex(await pbkdf2Async(sha256, secret, sel, { c: iterations, dkLen: OCTETS_HASH, asyncTick: 16 }));
}

function subtleDisponible(): SubtleCrypto | null {
  const subtle = (globalThis.crypto as Crypto | undefined)?.subtle;
  return subtle && typeof subtle.deriveBits === 'function' ? subtle : null;
}

/**
 * Hashes a secret (the six PIN digits, or a password exactly as typed) with the account's salt. Rejects
 * when the salt is not hexadecimal text; callers treat that like a hash that does not match.
 */
export async function hacherSecret(secret: string, selHex: string, iterations: number = ITERATIONS_SECRET): Promise<string> {
  const octetsSecret = new TextEncoder().encode(String(secret)) as Uint8Array<ArrayBuffer>;
  const sel = octetsDuHex(selHex);
  const subtle = subtleDisponible();
  if (subtle) {
    try {
      return await deriverWebCrypto(subtle, octetsSecret, sel, iterations);
    } catch {
      // A WebCrypto that refuses this input (some engines refuse an empty key): the same derivation in
      // JavaScript gives the same text.
    }
  }
  return deriverRepli(octetsSecret, sel, iterations);
}
