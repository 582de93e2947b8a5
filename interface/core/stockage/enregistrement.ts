// The upsert through which every form save, CSV row and applied collaborator change goes.

import type { Fiche } from '../catalogue/types';
import { instantIso } from '../horloge';
import { uuid } from '../identifiants';
import { chainerEntree, lireQueueJournal } from '../journal/journal';
import { versNombre } from '../valeurs/nombres';
import { ecrireDansTransaction } from './base';
import { indexMentionne } from './listeTombstones';
import { lireIndexStocke, magasinMeta, retirerDuStock } from './magasinTombstones';
import { TABLE_JOURNAL, TABLE_META } from './schema';
import { exigerTableModule } from './tables';
import type { FicheStockee } from './types';

function texte(valeur: unknown): string {
  return valeur === null || valeur === undefined ? '' : String(valeur);
}

function estRenseigne(valeur: unknown): boolean {
  return valeur !== null && valeur !== undefined && valeur !== '';
}

/**
 * Stores `entrant` in a module table and returns the stored record.
 *
 * The incoming record may hold any subset of fields: they overlay the stored record, whose other
 * fields stay. The envelope is set here: a new version (stored + 1, whatever the incoming record
 * says), the creation time kept, the modification time now, the training flag. An incoming `op_uuid`
 * equal to the stored one is a repeat and changes nothing.
 *
 * Outside training, saving a record also clears its tombstone and appends "CREATION" or
 * "MODIFICATION" to the journal. Record, tombstone list and journal entry commit together or not at
 * all.
 */
export async function enregistrerFiche(table: string, entrant: Readonly<Fiche>, utilisateur: string, formation = false): Promise<FicheStockee> {
  exigerTableModule(table);
  const donnees: Readonly<Fiche> = entrant !== null && typeof entrant === 'object' ? entrant : {};
  const maintenant = instantIso();
  const id = texte(donnees.id) || uuid();
  const operation = texte(donnees.op_uuid) || uuid();

  return ecrireDansTransaction([table, TABLE_JOURNAL, TABLE_META], async (transaction) => {
    const magasin = transaction.objectStore(table);
    const meta = magasinMeta(transaction);
    // Every read the upsert may need is issued at once: one wait on the store instead of three.
    const [stockee, indexTombstones, queue] = await Promise.all([
      magasin.get(id) as Promise<FicheStockee | undefined>,
      formation ? undefined : lireIndexStocke(meta),
      formation ? undefined : lireQueueJournal(transaction),
    ]);
    if (stockee && texte(stockee.op_uuid) === operation) return stockee;

    const version = (stockee ? (versNombre(stockee.version_enregistrement) ?? 0) : 0) + 1;
    const fiche: FicheStockee = {
      ...stockee,
      ...donnees,
      id,
      op_uuid: operation,
      version_enregistrement: version,
      cree_le: stockee && estRenseigne(stockee.cree_le) ? stockee.cree_le : maintenant,
      modifie_le: maintenant,
      est_formation: formation,
    };
    const ecritures: Promise<unknown>[] = [magasin.put(fiche)];
    if (!formation) {
      // Re-creating or updating a record clears its deletion.
      if (indexMentionne(indexTombstones, table, id)) ecritures.push(retirerDuStock(meta, table, id));
      const action = stockee ? 'MODIFICATION' : 'CREATION';
      ecritures.push(chainerEntree(transaction, queue, utilisateur, action, `${table}:${id}`, `version=${version}`).ecriture);
    }
    await Promise.all(ecritures);
    return fiche;
  });
}
