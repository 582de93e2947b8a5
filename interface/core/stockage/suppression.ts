// Grouped deletion of records, with the tombstones that carry it to other devices.

import { instantIso } from '../horloge';
import { chainerEntree, lireQueueJournal } from '../journal/journal';
import { ecrireDansTransaction } from './base';
import { fusionnerListes } from './listeTombstones';
import { ecrireListe, lireListeStockee, magasinMeta } from './magasinTombstones';
import { TABLE_JOURNAL, TABLE_META } from './schema';
import { exigerTableModule } from './tables';
import type { Tombstone } from './types';

/**
 * Deletes the given ids from a module table (unknown ids are ignored), writes one tombstone per id
 * (all stamped with the same instant) and appends "SUPPRESSION_GROUPEE"; all three commit together.
 * Returns the number of ids given. Training records are deleted the same way.
 */
export async function supprimerFiches(table: string, ids: readonly string[], utilisateur: string): Promise<number> {
  exigerTableModule(table);
  const liste = Array.isArray(ids) ? ids.map((id) => String(id)) : [];
  if (liste.length === 0) return 0;
  const maintenant = instantIso();

  return ecrireDansTransaction([table, TABLE_JOURNAL, TABLE_META], async (transaction) => {
    const magasin = transaction.objectStore(table);
    const meta = magasinMeta(transaction);
    const [stockee, queue] = await Promise.all([lireListeStockee(meta), lireQueueJournal(transaction), ...liste.map((id) => magasin.delete(id))]);
    const nouvelles: Tombstone[] = liste.map((id) => ({ table, id, deleted_at: maintenant, deleted_by: utilisateur }));
    await Promise.all([
      ecrireListe(meta, fusionnerListes(stockee, nouvelles)),
      chainerEntree(transaction, queue, utilisateur, 'SUPPRESSION_GROUPEE', table, `nb=${liste.length}`).ecriture,
    ]);
    return liste.length;
  });
}
