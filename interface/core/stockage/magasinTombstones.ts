// Reading and writing the stored tombstone list inside a caller's transaction over `meta`. The list and
// its companion index are always written together.

import type { IDBPObjectStore } from 'idb';
import type { TransactionEcriture } from './base';
import { CLE_INDEX_TOMBSTONES, CLE_TOMBSTONES, indexTombstones, lireListeTombstones, retirerTombstone } from './listeTombstones';
import { TABLE_META } from './schema';
import type { EntreeCleValeur, Tombstone } from './types';

type Meta = IDBPObjectStore<unknown, string[], typeof TABLE_META, 'readwrite'>;

export function magasinMeta(transaction: TransactionEcriture): Meta {
  return transaction.objectStore(TABLE_META);
}

/** The stored list (empty when missing or not a list). */
export async function lireListeStockee(meta: Meta): Promise<Tombstone[]> {
  const entree = (await meta.get(CLE_TOMBSTONES)) as EntreeCleValeur | undefined;
  return lireListeTombstones(entree?.valeur);
}

/** The companion index as stored (undefined when missing). */
export async function lireIndexStocke(meta: Meta): Promise<unknown> {
  return ((await meta.get(CLE_INDEX_TOMBSTONES)) as EntreeCleValeur | undefined)?.valeur;
}

/** Issues the writes of the list and its index; resolves when both are done. */
export function ecrireListe(meta: Meta, liste: readonly unknown[]): Promise<unknown> {
  return Promise.all([meta.put({ cle: CLE_TOMBSTONES, valeur: liste }), meta.put({ cle: CLE_INDEX_TOMBSTONES, valeur: indexTombstones(liste) })]);
}

/**
 * Removes the record's tombstone when the stored list has one, writing the list back only then. When
 * it has none (the index named it wrongly), only the index is rewritten to match the list.
 */
export async function retirerDuStock(meta: Meta, table: string, id: string): Promise<void> {
  const entree = (await meta.get(CLE_TOMBSTONES)) as EntreeCleValeur | undefined;
  const liste = lireListeTombstones(entree?.valeur);
  const reste = retirerTombstone(liste, table, id);
  if (reste) await ecrireListe(meta, reste);
  else await meta.put({ cle: CLE_INDEX_TOMBSTONES, valeur: indexTombstones(liste) });
}
