// The short identifier of this installation ("SCP-" and 8 upper-case hexadecimal characters), shown on the
// home dashboard and naming the emitting installation in sync packages. Drawn at random once and kept in
// the local store's `meta` table, which backups and packages never carry: a restored backup or a received
// package cannot give two installations the same identifier.

import { ecrireDansTransaction } from './base';
import { TABLE_META } from './schema';

export const CLE_ID_APPAREIL = 'id_court_appareil';

const FORME_ID = /^SCP-[0-9A-F]{8}$/;

export function estIdCourtAppareil(valeur: unknown): valeur is string {
  return typeof valeur === 'string' && FORME_ID.test(valeur);
}

/** A new identifier from 4 random bytes. */
export function nouvelIdCourt(octets: Uint8Array = crypto.getRandomValues(new Uint8Array(4))): string {
  let hex = '';
  for (const octet of octets.subarray(0, 4)) hex += octet.toString(16).padStart(2, '0');
  return `SCP-${hex.toUpperCase()}`;
}

/** The stored identifier; drawn and stored at the first call (or when the stored value is damaged). */
export async function idCourtAppareil(): Promise<string> {
  return ecrireDansTransaction([TABLE_META], async (transaction) => {
    const meta = transaction.objectStore(TABLE_META);
    const entree = (await meta.get(CLE_ID_APPAREIL)) as { valeur?: unknown } | undefined;
    if (estIdCourtAppareil(entree?.valeur)) return entree.valeur;
    const id = nouvelIdCourt();
    await meta.put({ cle: CLE_ID_APPAREIL, valeur: id });
    return id;
  });
}
