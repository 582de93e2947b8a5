// Random identifiers (UUID version 4) for accounts, records, operations and journal entries.
// `crypto.randomUUID` only exists in secure contexts; collaborators open the interface over plain HTTP
// from a LAN address, where only `crypto.getRandomValues` is available. Every identifier of the
// interface is therefore drawn from it.

const HEX = Array.from({ length: 256 }, (_, octet) => octet.toString(16).padStart(2, '0'));

/** A random UUID v4: 36 characters, lower-case hexadecimal with hyphens. */
export function uuid(): string {
  const octets = crypto.getRandomValues(new Uint8Array(16));
  octets[6] = (octets[6] & 0x0f) | 0x40; // version 4
  octets[8] = (octets[8] & 0x3f) | 0x80; // variant RFC 4122
  let texte = '';
  for (let i = 0; i < 16; i++) {
    if (i === 4 || i === 6 || i === 8 || i === 10) texte += '-';
    texte += HEX[octets[i]];
  }
  return texte;
}
