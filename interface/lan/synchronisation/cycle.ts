// One pull-apply-publish cycle: takes the collaborators' changes out of the server, stores them through
// the record operations (journal, versions and tombstones as for any local save), takes the accounts and
// invitations the server changed (merged: see comptesRecus.ts and fusion.ts), updates the status and
// publishes a fresh snapshot when the data changed since the last one.

import { type Structure, ecrireDansTransaction, enregistrerFiche, estTableModule, supprimerFiches, TABLE_COMPTES, type Fiche } from '../../core';
import type { Invitation } from '../invitations/invitation';
import type { Compte } from '../../accounts';
import { fusionnerInvitations } from '../invitations/fusion';
import { enregistrerInvitations, lireInvitations } from '../invitations/stockage';
import { comptesAStocker } from './comptesRecus';
import { tirerMutationsWifi } from '../serveur/commandes';
import { UTILISATEUR_COLLABORATEUR_WIFI } from '../serveur/messages';
import type { MutationWifi, ReleveWifi } from '../serveur/types';
import { executerSeul } from './exclusion';
import { modifierEtatServeur } from './magasinEtat';
import { publicationEnRetard, publierSnapshot } from './publication';

/** What the cycle tells the rest of the window. */
export interface ContexteCycle {
  /** Records changed: the home counters are read again. */
  rafraichirCompteurs?(): void;
  /** Accounts changed on the server: the account list is read again. */
  rechargerComptes?(): void;
  /** Profile published when none is stored yet. */
  structure?: Structure;
}

// Changes already taken out of the server but not yet stored. The server forgets what it handed over,
// so a cycle that fails half-way keeps the rest here and the next cycle stores them first.
let aAppliquer: MutationWifi[] = [];

function estObjet(valeur: unknown): valeur is Record<string, unknown> {
  return !!valeur && typeof valeur === 'object' && !Array.isArray(valeur);
}

function auteur(mutation: MutationWifi): string {
  return typeof mutation.utilisateur === 'string' && mutation.utilisateur ? mutation.utilisateur : UTILISATEUR_COLLABORATEUR_WIFI;
}

/**
 * Stores one change; false for an entry that is not a change this device knows (skipped). A repeat
 * (same `op_uuid` as the stored record) changes nothing, as for any save.
 */
async function appliquerMutation(mutation: MutationWifi): Promise<boolean> {
  if (!estObjet(mutation) || !estTableModule(mutation.table)) return false;
  if (mutation.type === 'upsert' && estObjet(mutation.record)) {
    await enregistrerFiche(mutation.table, mutation.record as Fiche, auteur(mutation), false);
    return true;
  }
  if (mutation.type === 'delete' && typeof mutation.id === 'string' && mutation.id) {
    await supprimerFiches(mutation.table, [mutation.id], auteur(mutation));
    return true;
  }
  return false;
}

/** Applies the waiting changes in order, each dropped from the queue once stored. */
async function appliquerEnAttente(): Promise<boolean> {
  let modifiees = false;
  while (aAppliquer.length > 0) {
    if (await appliquerMutation(aAppliquer[0]!)) modifiees = true;
    aAppliquer = aAppliquer.slice(1);
  }
  return modifiees;
}

/** Stores what the server changed in the accounts; true when something was stored. */
async function enregistrerComptes(recus: readonly unknown[]): Promise<boolean> {
  return ecrireDansTransaction([TABLE_COMPTES], async (transaction) => {
    const magasin = transaction.objectStore(TABLE_COMPTES);
    const locaux = (await magasin.getAll()) as Compte[];
    const aStocker = comptesAStocker(locaux, recus);
    await Promise.all(aStocker.map((compte) => magasin.put(compte)));
    return aStocker.length > 0;
  });
}

async function enregistrerInvitationsRecues(recues: readonly unknown[]): Promise<void> {
  const valides = recues.filter((recue): recue is Invitation => estObjet(recue) && typeof recue.code === 'string');
  await enregistrerInvitations(fusionnerInvitations(await lireInvitations(), valides));
}

// The duration of each cycle that ran to its end, as a User Timing measure (benchmarks read it). The
// older ones are cleared now and then so that a window left open for days does not pile them up.
export const MESURE_CYCLE = 'velmor-cycle-wifi';
const MESURES_GARDEES = 200;

function mesurer(debut: number): void {
  if (typeof performance.measure !== 'function') return;
  if (performance.getEntriesByName(MESURE_CYCLE).length >= MESURES_GARDEES) performance.clearMeasures(MESURE_CYCLE);
  performance.measure(MESURE_CYCLE, { start: debut, end: performance.now() });
}

async function cycle(contexte: ContexteCycle): Promise<void> {
  const debut = performance.now();
  const releve: ReleveWifi = await tirerMutationsWifi();
  aAppliquer = [...aAppliquer, ...releve.mutations];
  const fichesModifiees = await appliquerEnAttente();

  if (Array.isArray(releve.comptes_maj) && releve.comptes_maj.length > 0) {
    if (await enregistrerComptes(releve.comptes_maj)) contexte.rechargerComptes?.();
  }
  if (Array.isArray(releve.invitations_maj)) await enregistrerInvitationsRecues(releve.invitations_maj);
  if (fichesModifiees) contexte.rafraichirCompteurs?.();

  modifierEtatServeur((etat) => ({
    ...etat,
    sessions: releve.sessions ?? etat.sessions,
    revision: releve.revision ?? etat.revision,
    ...(releve.essais_retenus ? { essais_retenus: releve.essais_retenus } : {}),
  }));

  // The snapshot is built from the whole store (about 5 MB at 10,000 records, well over a second in the
  // window): it is published again only when a write was committed since the last one read it, which the
  // changes stored just above count among. Unchanged data would give the collaborators the same snapshot.
  if (publicationEnRetard()) await publierSnapshot(contexte.structure);
  mesurer(debut);
}

/**
 * Runs one cycle unless one is already running; resolves true when it ran to its end. A failure ends the
 * cycle without a word (the next one follows two seconds later).
 */
export async function synchroniserServeurWifi(contexte: ContexteCycle = {}): Promise<boolean> {
  try {
    return await executerSeul(() => cycle(contexte));
  } catch {
    return false;
  }
}
