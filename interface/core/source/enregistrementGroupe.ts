// Creation of many new records in one store transaction, for the CSV import. Each record gets exactly
// what `enregistrerFiche` gives a new record — its own id, operation, version 1, creation time and,
// outside training, its own "CREATION" journal entry — but one commit carries a whole group: a commit
// costs several milliseconds, which one transaction per row would pay ten thousand times.

import type { Fiche } from '../catalogue/types';
import { instantIso } from '../horloge';
import { uuid } from '../identifiants';
import { chainerEntree, lireQueueJournal, type QueueJournal } from '../journal/journal';
import { ecrireDansTransaction } from '../stockage/base';
import { TABLE_JOURNAL } from '../stockage/schema';
import { exigerTableModule } from '../stockage/tables';
import type { FicheStockee } from '../stockage/types';

/**
 * Stores `entrants` as new records (any `id`, `op_uuid` or version they carry is replaced) and returns
 * them as stored, in the same order. All of them, with their journal entries, commit together or none.
 * The ids are new random UUIDs, which no tombstone can name, so the tombstone list is left alone.
 */
export async function enregistrerNouvellesFiches(table: string, entrants: readonly Fiche[], utilisateur: string, formation = false): Promise<FicheStockee[]> {
  exigerTableModule(table);
  if (entrants.length === 0) return [];
  const maintenant = instantIso();
  const fiches: FicheStockee[] = entrants.map((entrant) => ({
    ...entrant,
    id: uuid(),
    op_uuid: uuid(),
    version_enregistrement: 1,
    cree_le: maintenant,
    modifie_le: maintenant,
    est_formation: formation,
  }));
  const tables = formation ? [table] : [table, TABLE_JOURNAL];
  return ecrireDansTransaction(tables, async (transaction) => {
    const magasin = transaction.objectStore(table);
    const ecritures: Promise<unknown>[] = [];
    let queue: QueueJournal | undefined = formation ? undefined : await lireQueueJournal(transaction);
    for (const fiche of fiches) {
      ecritures.push(magasin.add(fiche));
      if (!formation) {
        const { entree, ecriture } = chainerEntree(transaction, queue, utilisateur, 'CREATION', `${table}:${fiche.id}`, 'version=1');
        queue = entree;
        ecritures.push(ecriture);
      }
    }
    await Promise.all(ecritures);
    return fiches;
  });
}
