// The snapshot: everything collaborators may see, as one JSON text the server keeps and serves.

import {
  lireDansTransaction,
  tablesModules,
  TABLE_COMPTES,
  TABLE_META,
  TABLE_PARAMETRES,
  CLE_TOMBSTONES,
  type EntreeCleValeur,
  lireListeTombstones,
  superposerStructure,
  type Structure,
  CLE_STRUCTURE,
} from '../../core';
import { PRODUIT } from '../../definitions';
import type { Invitation } from '../invitations/invitation';
import { CLE_INVITATIONS, invitationsEnMemoire, listeInvitationsLue } from '../invitations/stockage';

/** Every invitation with its expiry in ms, computed from `expire_le` where it is missing. */
function avecExpirationMs(invitations: readonly Invitation[]): Invitation[] {
  return invitations.map((invitation) => {
    if (typeof invitation.expire_le_ms === 'number' && Number.isFinite(invitation.expire_le_ms)) return invitation;
    const lue = Date.parse(invitation.expire_le);
    return { ...invitation, expire_le_ms: Number.isFinite(lue) ? lue : 0 };
  });
}

/**
 * Reads the module tables (training records left out), the accounts as stored, the invitations, the
 * tombstones and the profile in one read of the store, and returns the snapshot's compact JSON text.
 * `structureEnMemoire` is the profile used when none is stored yet.
 */
export async function construireSnapshot(structureEnMemoire?: Structure): Promise<string> {
  const tables = [...tablesModules, TABLE_COMPTES, TABLE_META, TABLE_PARAMETRES];
  const lu = await lireDansTransaction(tables, async (transaction) => {
    const [comptes, invitations, tombstones, structure, ...fiches] = await Promise.all([
      transaction.objectStore(TABLE_COMPTES).getAll(),
      transaction.objectStore(TABLE_META).get(CLE_INVITATIONS) as Promise<EntreeCleValeur | undefined>,
      transaction.objectStore(TABLE_META).get(CLE_TOMBSTONES) as Promise<EntreeCleValeur | undefined>,
      transaction.objectStore(TABLE_PARAMETRES).get(CLE_STRUCTURE) as Promise<EntreeCleValeur | undefined>,
      ...tablesModules.map((table) => transaction.objectStore(table).getAll() as Promise<Record<string, unknown>[]>),
    ]);
    return { comptes, invitations, tombstones, structure, fiches };
  });

  const parTable: Record<string, Record<string, unknown>[]> = {};
  tablesModules.forEach((table, position) => {
    parTable[table] = lu.fiches[position]!.filter((fiche) => fiche.est_formation !== true);
  });
  return JSON.stringify({
    app_nom: PRODUIT.nom,
    app_version: PRODUIT.version,
    identifiant_paquet: PRODUIT.identifiant,
    structure: lu.structure ? superposerStructure(lu.structure.valeur) : (structureEnMemoire ?? superposerStructure(undefined)),
    comptes: lu.comptes,
    invitations: avecExpirationMs(listeInvitationsLue(lu.invitations?.valeur) ?? invitationsEnMemoire()),
    tables: parTable,
    tombstones: lireListeTombstones(lu.tombstones?.valeur),
  });
}
