// The team screen's actions that need the server: start/stop, revoking a device, publishing now and one
// cycle now. Each returns the text the screen shows; none throws.

import { plateforme, texteErreur } from '../../bridge';
import { ajouterJournal, UTILISATEUR_PROPRIETAIRE } from '../../core';
import { arreterServeurWifi, demarrerServeurWifi, revoquerSessionWifi } from '../serveur/commandes';
import { etatParDefaut } from '../serveur/etat';
import {
  ACTION_ARRET_WIFI,
  ACTION_DEMARRAGE_WIFI,
  ACTION_REVOCATION_APPAREIL,
  MESSAGE_APERCU_NAVIGATEUR,
  MESSAGE_PARTAGE_ARRETE,
  messageAppareilRevoque,
  messageEchecBascule,
  messageEchecRevocationAppareil,
  messagePartageActif,
} from '../serveur/messages';
import type { SessionWifi } from '../serveur/types';
import { synchroniserServeurWifi, type ContexteCycle } from './cycle';
import { executerApres } from './exclusion';
import { definirEtatServeur, etatServeurCourant, modifierEtatServeur } from './magasinEtat';
import { publierSnapshot } from './publication';
import { construireSnapshot } from './snapshot';

/** Who signs the journal entries: the signed-in account's identifier, or "proprietaire". */
function signataire(utilisateur: string | null | undefined): string {
  return utilisateur || UTILISATEUR_PROPRIETAIRE;
}

export async function basculerServeurWifi(utilisateur: string | null | undefined, contexte: ContexteCycle = {}): Promise<string> {
  if (!plateforme().avecHote) return MESSAGE_APERCU_NAVIGATEUR;
  try {
    if (etatServeurCourant().actif) {
      await arreterServeurWifi();
      definirEtatServeur({ ...etatParDefaut(), actif: false });
      await ajouterJournal(signataire(utilisateur), ACTION_ARRET_WIFI, 'serveur_lan', 'arrete');
      return MESSAGE_PARTAGE_ARRETE;
    }
    const etat = await demarrerServeurWifi(await construireSnapshot(contexte.structure));
    definirEtatServeur(etat);
    await ajouterJournal(signataire(utilisateur), ACTION_DEMARRAGE_WIFI, etat.url_base, 'actif');
    return messagePartageActif(etat.url_base);
  } catch (raison) {
    return messageEchecBascule(texteErreur(raison));
  }
}

export async function revoquerAppareilWifi(utilisateur: string | null | undefined, session: SessionWifi): Promise<string> {
  const cible = `${session.identifiant} (${session.device_label})`;
  try {
    await revoquerSessionWifi(session.token);
    modifierEtatServeur((etat) => ({ ...etat, sessions: etat.sessions.filter((autre) => autre.token !== session.token) }));
    await ajouterJournal(signataire(utilisateur), ACTION_REVOCATION_APPAREIL, cible, String(session.token ?? '').slice(0, 10));
    return messageAppareilRevoque(cible);
  } catch (raison) {
    return messageEchecRevocationAppareil(texteErreur(raison));
  }
}

/** True while the cycle and publications have a server to talk to. */
export function serveurJoignable(): boolean {
  return plateforme().avecHote && etatServeurCourant().actif;
}

/**
 * Publishes the snapshot now if the server runs, after the job in progress if any (an account just
 * revoked must reach the server, whose sessions of it end on this publication). Failures stay silent:
 * the server keeps its previous snapshot and the next cycle publishes again.
 */
export async function publierMaintenant(contexte: ContexteCycle = {}): Promise<void> {
  if (!serveurJoignable()) return;
  try {
    await executerApres(() => publierSnapshot(contexte.structure));
  } catch {
    // the next cycle publishes
  }
}

/** One cycle now if the server runs (after an account is revoked or restored). */
export async function synchroniserMaintenant(contexte: ContexteCycle = {}): Promise<void> {
  if (!serveurJoignable()) return;
  await synchroniserServeurWifi(contexte);
}
