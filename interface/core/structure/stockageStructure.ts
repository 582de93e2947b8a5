// Reading and storing the organisation profile in the local store (table `parametres`, key "structure").

import { signalerEchec } from '../../bridge';
import { ajouterJournal } from '../journal/journal';
import { ecrireDansTransaction, lireDansTransaction, type TransactionEcriture } from '../stockage/base';
import { TABLE_JOURNAL, TABLE_PARAMETRES } from '../stockage/schema';
import { UTILISATEUR_PROPRIETAIRE } from '../journal/types';
import type { EntreeCleValeur } from '../stockage/types';
import { superposerStructure, type Structure } from './structure';

export const CLE_STRUCTURE = 'structure';

export const MESSAGE_STRUCTURE_ENREGISTREE = 'Identité et préférences documentaires enregistrées.';

/** The stored profile laid over the defaults; the defaults alone when none is stored yet. */
export async function lireStructure(): Promise<Structure> {
  const entree = (await lireDansTransaction([TABLE_PARAMETRES], (transaction) => transaction.objectStore(TABLE_PARAMETRES).get(CLE_STRUCTURE))) as
    EntreeCleValeur | undefined;
  return superposerStructure(entree?.valeur);
}

/** Writes the profile row inside the caller's transaction, which must include `parametres`. */
export async function ecrireStructure(structure: Structure, transaction: TransactionEcriture): Promise<void> {
  const entree: EntreeCleValeur = { cle: CLE_STRUCTURE, valeur: structure };
  await transaction.objectStore(TABLE_PARAMETRES).put(entree);
}

export type ResultatStructure = { ok: true; message: string } | { ok: false; message: string };

/**
 * Stores the profile as given (no validation: documents fall back to their own defaults for empty fields)
 * and journals "MAJ_PARAMETRES" in the same transaction, even when nothing changed. The caller has already
 * made this profile the one in memory and shows the returned message in its message box.
 */
export async function enregistrerStructure(
  structure: Structure,
  utilisateur: string | null | undefined,
  message: string = MESSAGE_STRUCTURE_ENREGISTREE,
): Promise<ResultatStructure> {
  try {
    await ecrireDansTransaction([TABLE_PARAMETRES, TABLE_JOURNAL], async (transaction) => {
      await ecrireStructure(structure, transaction);
      await ajouterJournal(utilisateur || UTILISATEUR_PROPRIETAIRE, 'MAJ_PARAMETRES', CLE_STRUCTURE, structure.nomOrganisme, transaction);
    });
    return { ok: true, message };
  } catch (raison) {
    return { ok: false, message: "Échec de l'enregistrement de l'identité : " + signalerEchec("Enregistrement de l'identité", raison) };
  }
}
