// The bytes a QR symbol carries for a text: its UTF-8 encoding, with no ECI header (readers take UTF-8
// as the usual guess for byte mode).

import { OCTETS_MAX } from './versions';

/**
 * The UTF-8 bytes of the text, cut to at most `maximum` bytes. A cut never falls inside a multi-byte
 * character: the partial character is dropped whole, so the reader gets valid UTF-8 rather than a
 * replacement sign at the end of a link.
 */
export function octetsTexte(texte: string, maximum = OCTETS_MAX): Uint8Array {
  const octets = new TextEncoder().encode(texte);
  if (octets.length <= maximum) return octets;
  let fin = maximum;
  // Continuation bytes are 10xxxxxx: step back to the first byte of the character that straddles the cut.
  while (fin > 0 && (octets[fin] & 0xc0) === 0x80) fin--;
  return octets.slice(0, fin);
}
