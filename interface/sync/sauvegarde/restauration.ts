// Restoring a backup: the module tables in the payload and the organisation profile replace the local
// ones, and the restore is journalled.
//
// The whole restore is ONE transaction over the restored module tables, `parametres` and `journal`: the
// tables are emptied and refilled, the profile written and the journal entry chained together, so a
// failure anywhere (a record the store refuses, a full disk) leaves every table exactly as it was and no
// entry claims a restore that did not happen. Puts of a large table inside one transaction are what
// the store handles best; everything inside awaits store requests only (the journal hashes
// synchronously), or the transaction would commit early.
//
// Accounts, `meta` (device id, tombstones, invitations), `formation` and the preferences kept in web
// storage are not touched.

import {
  ecrireStructure,
  superposerStructure,
  type Structure,
  ecrireDansTransaction,
  TABLE_JOURNAL,
  TABLE_PARAMETRES,
  UTILISATEUR_PROPRIETAIRE,
  chainerEntree,
  lireQueueJournal,
} from '../../core';
import { ErreurVelmor } from '../../bridge';
import { dechiffrerSauvegarde } from './chiffrement';
import { lireChargeUtile } from './chargeUtile';
import { MESSAGE_RESTAURATION_INVALIDE } from './messages';

export interface ResultatRestauration {
  /** Module tables replaced. */
  tables: number;
  /** Records written into them. */
  fiches: number;
  /** The restored profile laid over the defaults, or null when the backup carries none. */
  structure: Structure | null;
}

/**
 * Replaces each module table present in the payload (records written exactly as they are: ids, versions,
 * operation ids and flags unchanged), stores the profile when there is one, and appends
 * "RESTAURATION_SAUVEGARDE" — all or nothing. A payload of the wrong shape is refused before anything is
 * written, with the restore's message.
 */
export async function restaurerSauvegarde(chargeUtile: unknown, utilisateur: string): Promise<ResultatRestauration> {
  const contenu = lireChargeUtile(chargeUtile);
  if (!contenu) throw new ErreurVelmor(MESSAGE_RESTAURATION_INVALIDE);
  const structure = contenu.structure ? superposerStructure(contenu.structure) : null;
  const fiches = contenu.tables.reduce((somme, table) => somme + table.fiches.length, 0);
  const tables = contenu.tables.length;

  const portee = [...contenu.tables.map((table) => table.table), TABLE_PARAMETRES, TABLE_JOURNAL];
  await ecrireDansTransaction(portee, async (transaction) => {
    const ecritures: Promise<unknown>[] = [];
    // Every request is observed at once: when one fails, the abort rejects all the others.
    const suivre = (ecriture: Promise<unknown>) => {
      ecriture.catch(() => undefined);
      ecritures.push(ecriture);
    };
    for (const { table, fiches: lignes } of contenu.tables) {
      const magasin = transaction.objectStore(table);
      suivre(magasin.clear());
      for (const fiche of lignes) suivre(magasin.put(fiche));
    }
    if (structure) suivre(ecrireStructure(structure, transaction));
    const queue = await lireQueueJournal(transaction);
    const details = `tables=${tables};lignes=${fiches}`;
    suivre(chainerEntree(transaction, queue, utilisateur || UTILISATEUR_PROPRIETAIRE, 'RESTAURATION_SAUVEGARDE', 'base_locale', details).ecriture);
    await Promise.all(ecritures);
  });
  return { tables, fiches, structure };
}

/**
 * The whole restore of a chosen file: parse, decrypt, restore. Any failure, whatever its cause, throws
 * the one restore message; nothing has been written then.
 */
export async function restaurerDepuisTexte(texte: string, phrase: string, utilisateur: string): Promise<ResultatRestauration> {
  let enveloppe: unknown;
  try {
    enveloppe = JSON.parse(texte);
  } catch {
    throw new ErreurVelmor(MESSAGE_RESTAURATION_INVALIDE);
  }
  try {
    return await restaurerSauvegarde(await dechiffrerSauvegarde(enveloppe, phrase), utilisateur);
  } catch (raison) {
    // A store failure is worth a trace for whoever diagnoses; a wrong passphrase or a bad file is not.
    if (!(raison instanceof ErreurVelmor)) console.error('Restauration de sauvegarde :', raison);
    throw new ErreurVelmor(MESSAGE_RESTAURATION_INVALIDE);
  }
}
