// The invitation list of the local store (`meta` entry "invitations_equipe"): newest first, at most 30.

import { ecrireDansTransaction, lireDansTransaction, TABLE_META, type EntreeCleValeur } from '../../core';
import type { Invitation } from './invitation';

export const CLE_INVITATIONS = 'invitations_equipe';
export const PLAFOND_INVITATIONS = 30;

// The list as last read or stored: what the snapshot gives when the store holds none yet.
let enMemoire: Invitation[] = [];

function listeLue(valeur: unknown): Invitation[] | null {
  if (!Array.isArray(valeur)) return null;
  return valeur.filter((element): element is Invitation => !!element && typeof element === 'object');
}

/** The list in memory: the last one read or stored. */
export function invitationsEnMemoire(): Invitation[] {
  return enMemoire;
}

/** `valeur` as an invitation list when it is one (the stored entry's value), else null. */
export function listeInvitationsLue(valeur: unknown): Invitation[] | null {
  return listeLue(valeur);
}

/** The stored list; the list in memory when none is stored or the store cannot be read. */
export async function lireInvitations(): Promise<Invitation[]> {
  try {
    const entree = (await lireDansTransaction([TABLE_META], (transaction) => transaction.objectStore(TABLE_META).get(CLE_INVITATIONS))) as
      EntreeCleValeur | undefined;
    const lue = listeLue(entree?.valeur);
    if (lue) enMemoire = lue;
    return lue ?? enMemoire;
  } catch {
    return enMemoire;
  }
}

/** Stores `liste` as the invitation list, cut to the 30 first (newest) entries. */
export async function enregistrerInvitations(liste: readonly Invitation[]): Promise<Invitation[]> {
  const gardees = liste.slice(0, PLAFOND_INVITATIONS);
  enMemoire = gardees;
  const entree: EntreeCleValeur = { cle: CLE_INVITATIONS, valeur: gardees };
  await ecrireDansTransaction([TABLE_META], async (transaction) => {
    await transaction.objectStore(TABLE_META).put(entree);
  });
  return gardees;
}

/** Puts `invitation` first in the stored list (dropping the oldest beyond 30) and returns the new list. */
export async function ajouterInvitation(invitation: Invitation): Promise<Invitation[]> {
  return enregistrerInvitations([invitation, ...(await lireInvitations())]);
}
