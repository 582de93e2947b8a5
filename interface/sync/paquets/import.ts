// Import of a received package: a preview that writes nothing, then the applied import.
//
// The applied import runs as ONE transaction over the five module tables, `meta` and `journal`: the
// deletions, the records, the merged tombstone list and the journal entries commit together or not at
// all, so a storage failure leaves the books exactly as they were and is reported as a failure. One
// package holds at most the business records of one installation; on these machines a transaction of
// about 9,000 writes commits in little more than a second, so one transaction stays within what a user
// waits for, where a transaction per record would take minutes. Everything inside it awaits store
// requests only (the journal hashes synchronously), or the transaction would commit early.
//
// The plan is worked out again inside that transaction, against the tables as they stand: between the
// preview and "Appliquer" the owner or a collaborator may have changed a record, and a stale plan
// would overwrite that change. The message gives what was actually written.

import {
  TABLE_JOURNAL,
  TABLE_META,
  tablesModules,
  type Fiche,
  ecrireDansTransaction,
  lireDansTransaction,
  type TransactionEcriture,
  chainerEntree,
  lireQueueJournal,
  fusionnerListes,
  ecrireListe,
  lireListeStockee,
  magasinMeta,
} from '../../core';
import type { ApercuImport, ComptesImport, EchecImport, PlanImport, ResultatSync } from '../types';
import { fileConflits } from '../conflits/file';
import { lirePaquet, MESSAGE_PAQUET_INVALIDE, type PaquetRecu } from './format';
import { lignesApercu, messageImport, planifierImport, totaux, type PlanPaquet } from './plan';

export const MESSAGE_ECHEC_ECRITURE = "Import du paquet impossible : la base locale n'a pas pu être écrite. Aucune donnée n'a été modifiée.";
export const MESSAGE_APERCU_DEJA_APPLIQUE = 'Ce paquet a déjà été importé ; choisissez à nouveau le fichier pour le réimporter.';
export const MESSAGE_ECHEC_LECTURE = "Import du paquet impossible : la base locale n'a pas pu être lue.";

/** Longest sending-device text copied into the journal (the package's field is not checked). */
const LONGUEUR_MAX_APPAREIL = 64;

const paquetsDesApercus = new WeakMap<PlanImport, PaquetRecu>();

async function lireTablesModules(): Promise<Map<string, Fiche[]>> {
  return lireDansTransaction([...tablesModules], async (transaction) => {
    const demandes = tablesModules.map((table) => transaction.objectStore(table).getAll());
    const lues = new Map<string, Fiche[]>();
    for (const [position, demande] of demandes.entries()) lues.set(tablesModules[position], (await demande) as Fiche[]);
    return lues;
  });
}

/**
 * Reads, parses and checks the whole package, then compares it with the store: what the import would
 * add, replace, delete and raise as conflicts per module table. Nothing is written.
 */
export async function preparerImportPaquet(texte: string): Promise<ApercuImport | EchecImport> {
  const paquet = lirePaquet(texte);
  if (!paquet) return { ok: false, message: MESSAGE_PAQUET_INVALIDE };
  let locales: Map<string, Fiche[]>;
  try {
    locales = await lireTablesModules();
  } catch {
    return { ok: false, message: MESSAGE_ECHEC_LECTURE };
  }
  const modules = lignesApercu(planifierImport(paquet, locales));
  const somme = totaux(modules);
  const plan = {} as PlanImport;
  paquetsDesApercus.set(plan, paquet);
  return {
    ok: true,
    appareilEmetteur: paquet.appareilEmetteur,
    modules,
    totaux: somme,
    vide: somme.ajoutes + somme.remplaces + somme.supprimes + somme.conflits === 0,
    plan,
  };
}

/** Issues every write of the plan in `transaction` and resolves when they are all done. */
async function ecrirePlan(transaction: TransactionEcriture, plan: PlanPaquet, comptes: ComptesImport, utilisateur: string) {
  const ecritures: Promise<unknown>[] = [];
  // Every request is observed at once: when one fails, the abort rejects all the others.
  const suivre = (ecriture: Promise<unknown>) => {
    ecriture.catch(() => undefined);
    ecritures.push(ecriture);
  };
  for (const table of plan.tables) {
    const magasin = transaction.objectStore(table.table);
    for (const id of table.suppressions) suivre(magasin.delete(id));
    // Written exactly as received: versions, operation ids and dates are the sender's.
    for (const fiche of table.ajoutees) suivre(magasin.put(fiche));
    for (const fiche of table.remplacees) suivre(magasin.put(fiche));
  }
  if (plan.tombstones.length > 0) {
    const meta = magasinMeta(transaction);
    suivre(lireListeStockee(meta).then((liste) => ecrireListe(meta, fusionnerListes(liste, plan.tombstones))));
  }
  let queue = await lireQueueJournal(transaction);
  if (comptes.supprimes > 0) {
    const { entree, ecriture } = chainerEntree(transaction, queue, utilisateur, 'SYNC_TOMBSTONES', 'sync_locale', `nb=${comptes.supprimes}`);
    queue = entree;
    suivre(ecriture);
  }
  if (comptes.ajoutes + comptes.remplaces > 0) {
    const appareil = plan.appareilEmetteur.slice(0, LONGUEUR_MAX_APPAREIL) || 'inconnu';
    const details = `ajoutes=${comptes.ajoutes};mis_a_jour=${comptes.remplaces};appareil=${appareil}`;
    suivre(chainerEntree(transaction, queue, utilisateur, 'IMPORT_PAQUET_SYNC', 'sync_locale', details).ecriture);
  }
  await Promise.all(ecritures);
}

/**
 * Applies a previewed package: tombstones first, then each module table (added, then replaced records,
 * exactly as received), the received tombstones merged into the local list, "SYNC_TOMBSTONES" when
 * records were deleted and "IMPORT_PAQUET_SYNC" when records were added or replaced — all in one
 * transaction. Once it has committed, the new conflicts go to the end of the queue.
 */
export async function appliquerImportPaquet(apercu: ApercuImport, utilisateur = 'proprietaire'): Promise<ResultatSync & { comptes?: ComptesImport }> {
  const paquet = paquetsDesApercus.get(apercu.plan);
  if (!paquet) return { ok: false, message: MESSAGE_APERCU_DEJA_APPLIQUE };
  // One apply per preview: a second click would queue the same conflicts twice.
  paquetsDesApercus.delete(apercu.plan);
  let resultat: { comptes: ComptesImport; plan: PlanPaquet };
  try {
    resultat = await ecrireDansTransaction([...tablesModules, TABLE_META, TABLE_JOURNAL], async (transaction) => {
      const demandes = tablesModules.map((table) => transaction.objectStore(table).getAll());
      const locales = new Map<string, Fiche[]>();
      for (const [position, demande] of demandes.entries()) locales.set(tablesModules[position], (await demande) as Fiche[]);
      const plan = planifierImport(paquet, locales);
      const comptes = totaux(lignesApercu(plan));
      await ecrirePlan(transaction, plan, comptes, utilisateur || 'proprietaire');
      return { comptes, plan };
    });
  } catch {
    paquetsDesApercus.set(apercu.plan, paquet); // nothing was written: the same preview may be applied again
    return { ok: false, message: MESSAGE_ECHEC_ECRITURE };
  }
  fileConflits.ajouter(...resultat.plan.tables.flatMap((table) => table.conflits));
  return { ok: true, message: messageImport(resultat.comptes), comptes: resultat.comptes };
}
