// The audit journal: appends chained by SHA-256, verification of the whole chain, recent entries.

import { uuid } from '../identifiants';
import { ecrireDansTransaction, lireDansTransaction, type TransactionEcriture } from '../stockage/base';
import { TABLE_JOURNAL } from '../stockage/schema';
import { construireEntree, horodatageSuivant } from './chaine';
import { EMPREINTE_ORIGINE, empreinteEntree } from './empreinte';
import type { EntreeJournal, ResultatVerification } from './types';

const INDEX_CHRONOLOGIQUE = 'horodatage';

/** What an append needs from the newest entry. */
export interface QueueJournal {
  horodatage: unknown;
  hash_courant: string;
}

/** The newest entry in chain order, or undefined on an empty journal. One index seek, whatever the size. */
export async function lireQueueJournal(transaction: TransactionEcriture): Promise<QueueJournal | undefined> {
  const curseur = await transaction.objectStore(TABLE_JOURNAL).index(INDEX_CHRONOLOGIQUE).openCursor(null, 'prev');
  if (!curseur) return undefined;
  const { horodatage, hash_courant } = curseur.value as EntreeJournal;
  return { horodatage, hash_courant: String(hash_courant) };
}

/**
 * Builds the entry that follows `queue` and issues its write in `transaction`. Returns the entry and the
 * pending write, so that a caller can issue its other writes before waiting.
 */
export function chainerEntree(
  transaction: TransactionEcriture,
  queue: QueueJournal | undefined,
  utilisateur: string,
  action: string,
  cible: string,
  details: string,
): { entree: EntreeJournal; ecriture: Promise<unknown> } {
  const entree = construireEntree(
    uuid(),
    queue ? queue.hash_courant : EMPREINTE_ORIGINE,
    horodatageSuivant(Date.now(), queue?.horodatage),
    String(utilisateur),
    String(action),
    String(cible),
    String(details),
  );
  return { entree, ecriture: transaction.objectStore(TABLE_JOURNAL).add(entree) };
}

/**
 * Appends one entry after the newest one. Inside a caller's transaction (which must include `journal`)
 * the entry commits or fails with the caller's change; otherwise it runs in its own transaction.
 * Two appends never interleave between reading the newest entry and adding the next: the store
 * serialises read-write transactions over `journal`.
 */
export async function ajouterJournal(
  utilisateur: string,
  action: string,
  cible: string,
  details: string,
  transaction?: TransactionEcriture,
): Promise<EntreeJournal> {
  if (!transaction) {
    return ecrireDansTransaction([TABLE_JOURNAL], (propre) => ajouterJournal(utilisateur, action, cible, details, propre));
  }
  const queue = await lireQueueJournal(transaction);
  const { entree, ecriture } = chainerEntree(transaction, queue, utilisateur, action, cible, details);
  await ecriture;
  return entree;
}

// Journal ids are UUIDs: these bounds cut the table into 16 slices of about equal size, and together
// cover every possible key exactly once (whatever ids a damaged journal may hold).
const SLICES = '123456789abcdef'.split('');

function trancheJournal(position: number): IDBKeyRange {
  if (position === 0) return IDBKeyRange.upperBound(SLICES[0], true);
  if (position === SLICES.length) return IDBKeyRange.lowerBound(SLICES[SLICES.length - 1]);
  return IDBKeyRange.bound(SLICES[position - 1], SLICES[position], false, true);
}

function ordreChronologique(a: EntreeJournal, b: EntreeJournal): number {
  if (a.horodatage !== b.horodatage) return a.horodatage < b.horodatage ? -1 : 1;
  return a.id < b.id ? -1 : a.id > b.id ? 1 : 0;
}

/**
 * All entries in chain order, with the entries whose own hash does not hold (null: not checked yet).
 *
 * Reading by primary key is much faster than walking the `horodatage` index, so the table is read in
 * slices and sorted here by (`horodatage`, `id`), which is the index's own order for text stamps and
 * ids; each slice's hashes are checked while the store fetches the next one. Should an entry carry a
 * stamp or id that is not text (damaged journal), the index order is taken as the store defines it.
 */
async function lireChaine(): Promise<{ entrees: EntreeJournal[]; alterees: Set<EntreeJournal> | null }> {
  const alterees = new Set<EntreeJournal>();
  const tranches = await lireDansTransaction([TABLE_JOURNAL], async (transaction) => {
    const journal = transaction.objectStore(TABLE_JOURNAL);
    const demandes = Array.from({ length: SLICES.length + 1 }, (_, position) => journal.getAll(trancheJournal(position)));
    const lues: EntreeJournal[][] = [];
    for (const demande of demandes) {
      const tranche = (await demande) as EntreeJournal[];
      for (const entree of tranche) if (empreinteEntree(entree) !== entree.hash_courant) alterees.add(entree);
      lues.push(tranche);
    }
    return lues;
  });
  const entrees = tranches.flat();
  if (entrees.every((entree) => typeof entree.horodatage === 'string' && typeof entree.id === 'string')) {
    return { entrees: entrees.sort(ordreChronologique), alterees };
  }
  const parIndex = (await lireDansTransaction([TABLE_JOURNAL], (transaction) =>
    transaction.objectStore(TABLE_JOURNAL).index(INDEX_CHRONOLOGIQUE).getAll(),
  )) as EntreeJournal[];
  return { entrees: parIndex, alterees: null };
}

/**
 * Walks the chain in ascending `horodatage` order and reports the first entry whose predecessor link
 * or own hash does not hold. An altered entry is reported at its own position; a removed entry at the
 * position of the entry that followed it.
 */
export async function verifierJournal(): Promise<ResultatVerification> {
  const { entrees, alterees } = await lireChaine();
  const total = entrees.length;
  let attendu = EMPREINTE_ORIGINE;
  for (let index = 0; index < total; index++) {
    const entree = entrees[index];
    const alteree = alterees ? alterees.has(entree) : empreinteEntree(entree) !== entree.hash_courant;
    if (entree.hash_precedent !== attendu || alteree) return { intact: false, total, anomalieIndex: index };
    attendu = entree.hash_courant;
  }
  return { intact: true, total };
}

/** The `limite` newest entries, newest first. */
export async function lireEntreesRecentes(limite: number): Promise<EntreeJournal[]> {
  return lireDansTransaction([TABLE_JOURNAL], async (transaction) => {
    const entrees: EntreeJournal[] = [];
    let curseur = await transaction.objectStore(TABLE_JOURNAL).index(INDEX_CHRONOLOGIQUE).openCursor(null, 'prev');
    while (curseur && entrees.length < limite) {
      entrees.push(curseur.value as EntreeJournal);
      curseur = await curseur.continue();
    }
    return entrees;
  });
}
