// Base64 as the host's file command expects it: the standard alphabet with "+" and "/", padded with "=".

import { ErreurVelmor } from './texteEchec';

/**
 * Bytes are turned into a binary string slice by slice: passing a whole file to String.fromCharCode at
 * once would put every byte on the call stack and fail on large documents.
 */
export const TAILLE_TRANCHE_BASE64 = 32_768;

/** Encodes bytes as standard padded Base64. */
export function octetsVersBase64(octets: Uint8Array): string {
  const morceaux: string[] = [];
  for (let debut = 0; debut < octets.length; debut += TAILLE_TRANCHE_BASE64) {
    const tranche = octets.subarray(debut, debut + TAILLE_TRANCHE_BASE64);
    morceaux.push(String.fromCharCode(...tranche));
  }
  // One btoa over the joined text: encoding each slice on its own would put padding in the middle,
  // since a slice is not a multiple of three bytes.
  return btoa(morceaux.join(''));
}

/** Encodes a text as UTF-8, then as Base64 (CSV and JSON files). */
export function texteVersBase64(texte: string): string {
  return octetsVersBase64(new TextEncoder().encode(texte));
}

const BASE64_VALIDE = /^[A-Za-z0-9+/]*={0,2}$/;

/**
 * Decodes standard Base64 (white space ignored, padding optional) into bytes.
 * Throws an `ErreurVelmor` with a French message when the text is not Base64.
 */
export function base64VersOctets(base64: string): Uint8Array<ArrayBuffer> {
  const compact = base64.replace(/[\t\n\f\r ]+/g, '');
  let binaire: string;
  try {
    if (!BASE64_VALIDE.test(compact)) throw new Error();
    binaire = atob(compact);
  } catch {
    throw new ErreurVelmor('Contenu Base64 invalide');
  }
  const octets = new Uint8Array(binaire.length);
  for (let i = 0; i < binaire.length; i += 1) octets[i] = binaire.charCodeAt(i);
  return octets;
}
