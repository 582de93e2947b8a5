// HTTP calls of a collaborator's browser to the owner's LAN server, which is the page's own origin.
// Every call takes the fetch function as a last argument so that tests answer from a table of routes.
//
// The snapshot and change calls never throw: their answers are read into one record whose flags say what
// happened (session refused, network away, version conflict, server busy), so the client decides on flags,
// not on status codes.

import type { Fiche } from '../../core';
import { libelleAppareil } from './appareil';
import { ecrireJeton } from './jeton';
import { ERREUR_CONFLIT, ERREUR_HORS_LIGNE, ERREUR_MUTATION_REVOQUEE, ERREUR_RESEAU_SNAPSHOT, ERREUR_ROLE, ERREUR_SNAPSHOT_REVOQUE } from './messages';
import type { ComptePublic, ReponseJson, RequeteMutation } from './types';

export interface ReponseSnapshot {
  ok: boolean;
  /** The session is refused (401 or 403): sign out. */
  revoque?: boolean;
  erreur?: string;
  compte?: ComptePublic;
  structure?: Record<string, unknown>;
  tables?: Record<string, unknown>;
  revision?: number;
  /** Labels the shared data of this answer; given back as `connues`, the server leaves them out while unchanged. */
  etiquette?: string;
}

export interface ReponseMutation {
  ok: boolean;
  /** The session is refused (401): sign out. */
  revoque?: boolean;
  /** No answer at all: the change must wait in the offline queue. */
  horsLigne?: boolean;
  /** The server holds a newer version (409): `current` is it. */
  conflit?: boolean;
  /**
   * The server answered but could not decide now (429, 5xx, or an answer that is not the server's JSON):
   * the change is neither accepted nor refused and must stay queued.
   */
  indisponible?: boolean;
  current?: Fiche;
  record?: Fiche;
  revision?: number;
  /** The same `op_uuid` was already accepted. */
  idempotent?: boolean;
  erreur?: string;
  /** The HTTP status, when there was an answer. */
  statut?: number;
}

export interface DemandeConnexion {
  identifiant: string;
  pin_hash_hex: string;
  mot_de_passe_hash_hex: string;
  code_invite: string;
  nouveau_sel_hex: string;
  nouveau_pin_hash_hex: string;
  nouveau_mdp_hash_hex: string;
  device_label: string;
}

/** The page's global fetch, called unbound (a fetch stored on an object throws "Illegal invocation"). */
const fetchGlobal: typeof fetch = (entree, init) => fetch(entree, init);

const ENTETES_JSON = { Accept: 'application/json' };

function estObjet(valeur: unknown): valeur is Record<string, unknown> {
  return typeof valeur === 'object' && valeur !== null && !Array.isArray(valeur);
}

/** The answer's body as a JSON object, or null when it is empty, not JSON, or not an object. */
async function corpsJson(reponse: Response): Promise<ReponseJson | null> {
  try {
    const valeur: unknown = JSON.parse(await reponse.text());
    return estObjet(valeur) ? valeur : null;
  } catch {
    return null;
  }
}

function texte(valeur: unknown): string | undefined {
  return typeof valeur === 'string' && valeur !== '' ? valeur : undefined;
}

function entier(valeur: unknown): number | undefined {
  return typeof valeur === 'number' && Number.isFinite(valeur) ? valeur : undefined;
}

function envoyerJson(corps: unknown, jeton?: string): RequestInit {
  const headers: Record<string, string> = { ...ENTETES_JSON, 'Content-Type': 'application/json' };
  if (jeton) headers.Authorization = `Bearer ${jeton}`;
  return { method: 'POST', headers, body: JSON.stringify(corps), cache: 'no-store' };
}

/** GET /api/wifi/info: status, content type and JSON body (null when not JSON); null on a network failure. */
export async function demanderInfo(f: typeof fetch = fetchGlobal): Promise<{ statut: number; typeContenu: string; json: ReponseJson | null } | null> {
  let reponse: Response;
  try {
    reponse = await f('/api/wifi/info', { headers: ENTETES_JSON, cache: 'no-store' });
  } catch {
    return null;
  }
  const typeContenu = reponse.headers.get('content-type') ?? '';
  const json = typeContenu.includes('application/json') ? await corpsJson(reponse) : null;
  return { statut: reponse.status, typeContenu, json };
}

/** POST /api/wifi/rejoindre: the JSON answer whatever its status ({} when not JSON). Throws when unreachable. */
export async function rejoindreEquipe(code: string, f: typeof fetch = fetchGlobal): Promise<ReponseJson> {
  const reponse = await f('/api/wifi/rejoindre', envoyerJson({ code: code.trim(), device_label: libelleAppareil() }));
  return (await corpsJson(reponse)) ?? {};
}

/** GET /api/wifi/salt for the identifier trimmed and lower-cased. Throws when unreachable. */
export async function demanderSel(identifiant: string, f: typeof fetch = fetchGlobal): Promise<ReponseJson> {
  const requete = `/api/wifi/salt?identifiant=${encodeURIComponent(identifiant.trim().toLowerCase())}`;
  const reponse = await f(requete, { headers: ENTETES_JSON, cache: 'no-store' });
  return (await corpsJson(reponse)) ?? {};
}

/**
 * POST /api/wifi/login. The token of an accepted sign-in is stored before the answer is handed back, so
 * that a reload right after keeps the session. Throws when unreachable.
 */
export async function connecterCollaborateur(demande: DemandeConnexion, f: typeof fetch = fetchGlobal): Promise<ReponseJson> {
  const reponse = await f('/api/wifi/login', envoyerJson(demande));
  const json = (await corpsJson(reponse)) ?? {};
  if (json.ok === true && typeof json.token === 'string' && json.token !== '') ecrireJeton(json.token);
  return json;
}

/**
 * GET /api/wifi/snapshot with the session's token. `connues` names the data already held (the label of the
 * last answer that carried them): while they are unchanged the answer carries the account alone, so a cycle
 * every few seconds does not download and parse megabytes of records to find nothing new.
 */
export async function lireSnapshot(jeton: string, f: typeof fetch = fetchGlobal, connues = ''): Promise<ReponseSnapshot> {
  let reponse: Response;
  try {
    reponse = await f(connues ? `/api/wifi/snapshot?connues=${encodeURIComponent(connues)}` : '/api/wifi/snapshot', {
      headers: { ...ENTETES_JSON, Authorization: `Bearer ${jeton}` },
      cache: 'no-store',
    });
  } catch {
    return { ok: false, erreur: ERREUR_RESEAU_SNAPSHOT };
  }
  const json = await corpsJson(reponse);
  if (reponse.status === 401 || reponse.status === 403) {
    return { ok: false, revoque: true, erreur: texte(json?.erreur) ?? ERREUR_SNAPSHOT_REVOQUE };
  }
  if (!json) return { ok: false, erreur: ERREUR_RESEAU_SNAPSHOT };
  return {
    ok: json.ok === true && reponse.ok,
    erreur: texte(json.erreur),
    compte: estObjet(json.compte) ? (json.compte as ComptePublic) : undefined,
    structure: estObjet(json.structure) ? json.structure : undefined,
    tables: estObjet(json.tables) ? json.tables : undefined,
    revision: entier(json.revision),
    etiquette: texte(json.etiquette_donnees),
  };
}

/** POST /api/wifi/mutate: the request with `force` added. */
export async function envoyerMutation(requete: RequeteMutation, force: boolean, jeton: string, f: typeof fetch = fetchGlobal): Promise<ReponseMutation> {
  let reponse: Response;
  try {
    reponse = await f('/api/wifi/mutate', envoyerJson({ ...requete, force }, jeton));
  } catch {
    return { ok: false, horsLigne: true, erreur: ERREUR_HORS_LIGNE };
  }
  const statut = reponse.status;
  const json = await corpsJson(reponse);
  const erreur = texte(json?.erreur);
  const revision = entier(json?.revision);
  if (statut === 401) return { ok: false, revoque: true, erreur: erreur ?? ERREUR_MUTATION_REVOQUEE, statut };
  if (statut === 403) return { ok: false, erreur: erreur ?? ERREUR_ROLE, statut };
  if (statut === 409) {
    const current = estObjet(json?.current) ? json.current : undefined;
    return { ok: false, conflit: true, current, revision, erreur: erreur ?? ERREUR_CONFLIT, statut };
  }
  // Busy or broken server, or something else answering in its place: nothing was decided about the change.
  if (statut === 429 || statut >= 500 || !json) return { ok: false, indisponible: true, erreur, statut };
  return {
    ok: json.ok === true,
    record: estObjet(json.record) ? json.record : undefined,
    revision,
    idempotent: json.idempotent === true ? true : undefined,
    erreur,
    statut,
  };
}

/** POST /api/wifi/logout; any failure is ignored (the caller has already forgotten the token). */
export async function deconnecterServeur(jeton: string, f: typeof fetch = fetchGlobal): Promise<void> {
  try {
    await f('/api/wifi/logout', envoyerJson({}, jeton));
  } catch {
    // the server will expire the session by itself
  }
}
