// Thin wrappers over the six LAN host commands. Each also answers without a host (a browser preview), so
// callers never branch on the host themselves; the start and status wrappers reject with the host's
// error text, the others resolve.

import { appeler, plateforme } from '../../bridge';
import { etatParDefaut, originePage, PORT_SERVEUR_WIFI } from './etat';
import type { EssaiRetenu, EtatServeurWifi, ReleveWifi, SessionWifi } from './types';

function objetJson(texte: string | null): Record<string, unknown> {
  if (!texte) return {};
  const valeur: unknown = JSON.parse(texte);
  return valeur && typeof valeur === 'object' && !Array.isArray(valeur) ? (valeur as Record<string, unknown>) : {};
}

function nombre(valeur: unknown, defaut: number): number {
  return typeof valeur === 'number' && Number.isFinite(valeur) ? valeur : defaut;
}

function liste<T>(valeur: unknown): T[] | undefined {
  return Array.isArray(valeur) ? (valeur as T[]) : undefined;
}

/** The host's status record, with the default filling whatever it lacks. */
export function etatLu(brut: Record<string, unknown>): EtatServeurWifi {
  const defaut = etatParDefaut();
  const etat: EtatServeurWifi = {
    actif: brut.actif === true,
    ip: typeof brut.ip === 'string' ? brut.ip : defaut.ip,
    port: nombre(brut.port, defaut.port),
    url_base: typeof brut.url_base === 'string' ? brut.url_base : '',
    sessions: liste<SessionWifi>(brut.sessions) ?? [],
    revision: nombre(brut.revision, 0),
  };
  if (typeof brut.invitations_annulees_pour_essais === 'number') {
    etat.invitations_annulees_pour_essais = brut.invitations_annulees_pour_essais;
  }
  const retenus = liste<EssaiRetenu>(brut.essais_retenus);
  if (retenus) etat.essais_retenus = retenus;
  return etat;
}

/** Starts the server on the usual port with `snapshotJson`; resolves with its status. */
export async function demarrerServeurWifi(snapshotJson: string): Promise<EtatServeurWifi> {
  if (!plateforme().avecHote) return { ...etatParDefaut(), url_base: originePage() };
  const reponse = await appeler('demarrer_serveur_wifi', { port: PORT_SERVEUR_WIFI, snapshotJson });
  if (!reponse.ok) throw new Error(reponse.erreur);
  return etatLu(objetJson(reponse.valeur));
}

/** Stops the server; the host keeps its state for the next start. */
export async function arreterServeurWifi(): Promise<void> {
  if (!plateforme().avecHote) return;
  const reponse = await appeler('arreter_serveur_wifi');
  if (!reponse.ok) throw new Error(reponse.erreur);
}

/** The server's status; the default one without a host or when the host fails to answer. */
export async function lireEtatServeurWifi(): Promise<EtatServeurWifi> {
  if (!plateforme().avecHote) return etatParDefaut();
  const reponse = await appeler('etat_serveur_wifi');
  if (!reponse.ok) return etatParDefaut();
  try {
    return etatLu(objetJson(reponse.valeur));
  } catch {
    return etatParDefaut();
  }
}

/** Hands the server a new snapshot. A refusal leaves the server on its previous one. */
export async function publierSnapshotWifi(snapshotJson: string): Promise<{ ok: boolean; revision: number }> {
  if (!plateforme().avecHote) return { ok: false, revision: 0 };
  const reponse = await appeler('maj_snapshot_wifi', { snapshotJson });
  if (!reponse.ok) throw new Error(reponse.erreur);
  const resultat = objetJson(reponse.valeur);
  return { ok: resultat.ok === true, revision: nombre(resultat.revision, 0) };
}

/** Takes the collaborators' pending changes out of the server, with what else changed there. */
export async function tirerMutationsWifi(): Promise<ReleveWifi> {
  if (!plateforme().avecHote) return { mutations: [], comptes_maj: null, invitations_maj: null, sessions: [], revision: 0 };
  const reponse = await appeler('tirer_mutations_wifi');
  if (!reponse.ok) throw new Error(reponse.erreur);
  const brut = objetJson(reponse.valeur);
  const releve: ReleveWifi = {
    mutations: liste(brut.mutations) ?? [],
    comptes_maj: liste(brut.comptes_maj) ?? null,
    invitations_maj: liste(brut.invitations_maj) ?? null,
  };
  const sessions = liste<SessionWifi>(brut.sessions);
  if (sessions) releve.sessions = sessions;
  if (typeof brut.revision === 'number') releve.revision = brut.revision;
  const retenus = liste<EssaiRetenu>(brut.essais_retenus);
  if (retenus) releve.essais_retenus = retenus;
  return releve;
}

/** Signs one collaborator's device out for good; `token` is the session's `token` as the status lists it. */
export async function revoquerSessionWifi(token: string): Promise<void> {
  if (!plateforme().avecHote) return;
  const reponse = await appeler('revoquer_session_wifi', { token });
  if (!reponse.ok) throw new Error(reponse.erreur);
}
