// The single connection to the local store, opened once when the interface starts, and the helper that
// runs one all-or-nothing transaction over it.

import { openDB, type IDBPDatabase, type IDBPTransaction } from 'idb';
import { signalerDonneesChangees } from './donneesChangees';
import { CLE_INDEX_TOMBSTONES } from './listeTombstones';
import { creerSchema, NOM_BASE, TABLE_META, VERSION_BASE } from './schema';

export type Base = IDBPDatabase<unknown>;
export type TransactionEcriture = IDBPTransaction<unknown, string[], 'readwrite'>;
export type TransactionLecture = IDBPTransaction<unknown, string[], 'readonly'>;

let ouverture: Promise<Base> | null = null;

/**
 * Opens the store (creating its schema on first use) and keeps the connection for the life of the
 * window; later calls return the same connection. A failed opening is not kept, so a later call retries.
 */
export function ouvrirBase(): Promise<Base> {
  if (!ouverture) {
    const enCours = openDB(NOM_BASE, VERSION_BASE, {
      upgrade(base, _ancienne, _nouvelle, transaction) {
        creerSchema(base);
        // An empty tombstone list has an empty companion index (see listeTombstones.ts).
        void transaction.objectStore(TABLE_META).put({ cle: CLE_INDEX_TOMBSTONES, valeur: '' });
      },
      // Another page wants to delete or upgrade the store: let it, and reopen on next use.
      blocking() {
        fermerBase();
      },
      terminated() {
        if (ouverture === enCours) ouverture = null;
      },
    });
    ouverture = enCours;
    enCours.catch(() => {
      if (ouverture === enCours) ouverture = null;
    });
  }
  return ouverture;
}

/** Closes the connection and forgets it; the next operation opens the store again. */
export function fermerBase(): void {
  const enCours = ouverture;
  ouverture = null;
  enCours?.then((base) => base.close()).catch(() => undefined);
}

/**
 * Runs `travail` inside one read-write transaction over `tables` and resolves once it has committed.
 * Any failure aborts the transaction, so none of its writes remain. `travail` must await nothing but
 * requests of this transaction: any other wait lets the transaction commit early. Once committed, the
 * "données changées" listeners are told (the owner's device publishes its data to collaborators on it).
 */
export async function ecrireDansTransaction<T>(tables: readonly string[], travail: (transaction: TransactionEcriture) => Promise<T>): Promise<T> {
  const base = await ouvrirBase();
  const transaction = base.transaction([...tables], 'readwrite');
  const fin = transaction.done;
  fin.catch(() => undefined); // observed below; avoids an unhandled rejection after an abort
  try {
    const resultat = await travail(transaction);
    await fin;
    signalerDonneesChangees();
    return resultat;
  } catch (erreur) {
    try {
      transaction.abort();
    } catch {
      // already finished or aborting
    }
    throw erreur;
  }
}

/** Runs `travail` inside one read-only transaction over `tables`. */
export async function lireDansTransaction<T>(tables: readonly string[], travail: (transaction: TransactionLecture) => Promise<T>): Promise<T> {
  const base = await ouvrirBase();
  const transaction = base.transaction([...tables], 'readonly');
  const fin = transaction.done;
  fin.catch(() => undefined);
  const resultat = await travail(transaction);
  await fin;
  return resultat;
}
