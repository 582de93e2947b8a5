// The stored tombstone list, and tombstones received from another device.

import { estTableModule } from '../catalogue/catalogue';
import { ajouterJournal } from '../journal/journal';
import { ecrireDansTransaction, lireDansTransaction } from './base';
import { CLE_TOMBSTONES, fusionnerListes, lireListeTombstones } from './listeTombstones';
import { ecrireListe, lireListeStockee, magasinMeta } from './magasinTombstones';
import { TABLE_META } from './schema';
import type { EntreeCleValeur, Tombstone } from './types';

/** The stored tombstone list; empty when missing or not a list. */
export async function lireTombstones(): Promise<Tombstone[]> {
  const entree = (await lireDansTransaction([TABLE_META], (transaction) => transaction.objectStore(TABLE_META).get(CLE_TOMBSTONES))) as
    EntreeCleValeur | undefined;
  return lireListeTombstones(entree?.valeur);
}

/** Merges tombstones, as received, into the stored list and returns the new stored list. */
export async function fusionnerTombstones(liste: readonly unknown[]): Promise<Tombstone[]> {
  const recues = Array.isArray(liste) ? liste : [];
  return ecrireDansTransaction([TABLE_META], async (transaction) => {
    const meta = magasinMeta(transaction);
    const valeur = fusionnerListes(await lireListeStockee(meta), recues);
    await ecrireListe(meta, valeur);
    return valeur;
  });
}

/**
 * Applies tombstones received in a sync package: deletes each named record that exists in one of the
 * five module tables, merges the whole received list into the stored one (entries naming other tables
 * included), and journals "SYNC_TOMBSTONES" when something was deleted. Returns the number of records
 * deleted. Each deletion is its own write: a failure part-way leaves earlier deletions in place.
 */
export async function appliquerTombstones(recues: readonly unknown[], utilisateur: string): Promise<number> {
  if (!Array.isArray(recues) || recues.length === 0) return 0;
  let supprimes = 0;
  for (const tombstone of recues) {
    const { table, id } = (tombstone ?? {}) as Partial<Record<'table' | 'id', unknown>>;
    const cle = id === null || id === undefined ? '' : String(id);
    if (!estTableModule(table) || cle === '') continue;
    const supprime = await ecrireDansTransaction([table], async (transaction) => {
      const magasin = transaction.objectStore(table);
      if ((await magasin.count(cle)) === 0) return false;
      await magasin.delete(cle);
      return true;
    });
    if (supprime) supprimes++;
  }
  await fusionnerTombstones(recues);
  if (supprimes > 0) await ajouterJournal(utilisateur, 'SYNC_TOMBSTONES', 'sync_locale', `nb=${supprimes}`);
  return supprimes;
}
