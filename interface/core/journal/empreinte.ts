// SHA-256 of the journal. Computed synchronously so that it can run inside a store transaction: waiting on
// `crypto.subtle` there would let the transaction commit before the entry is written.

import { sha256 } from '@noble/hashes/sha2.js';
import { bytesToHex, utf8ToBytes } from '@noble/hashes/utils.js';

/** Predecessor of the first entry of the chain: "0" repeated 64 times. */
export const EMPREINTE_ORIGINE = '0'.repeat(64);

/** SHA-256 of the UTF-8 bytes of a text, as 64 lower-case hexadecimal digits. */
export function empreinteSha256(texte: string): string {
  return bytesToHex(sha256(utf8ToBytes(texte)));
}

/** The fields an entry's hash covers, in this order. */
export interface ContenuEmpreinte {
  hash_precedent: unknown;
  horodatage: unknown;
  utilisateur: unknown;
  action: unknown;
  cible: unknown;
  details: unknown;
}

/**
 * Hash of a journal entry: its six fields as text joined by "|", nothing escaped (a "|" inside a field is
 * hashed as it is).
 */
export function empreinteEntree(entree: ContenuEmpreinte): string {
  return empreinteSha256(
    [entree.hash_precedent, entree.horodatage, entree.utilisateur, entree.action, entree.cible, entree.details].map((champ) => String(champ)).join('|'),
  );
}
