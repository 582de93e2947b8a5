// Reads of module tables. Lists read whole tables and filter in memory; no business query uses the
// secondary indexes.

import { lireDansTransaction } from './base';
import type { FicheStockee } from './types';

/** Every record of a table. */
export async function lireFiches(table: string): Promise<FicheStockee[]> {
  return (await lireDansTransaction([table], (transaction) => transaction.objectStore(table).getAll())) as FicheStockee[];
}

/** One record by id, or undefined. */
export async function lireFiche(table: string, id: string): Promise<FicheStockee | undefined> {
  return (await lireDansTransaction([table], (transaction) => transaction.objectStore(table).get(id))) as FicheStockee | undefined;
}
