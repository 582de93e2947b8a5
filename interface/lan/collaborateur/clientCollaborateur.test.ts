import { beforeEach, describe, expect, it } from 'vitest';
import type { StockageCleValeur } from '../../core/stockage/stockageNavigateur';
import type { Fiche } from '../../core';
import { fileConflits, type ConflitSync } from '../../sync';
import { creerClientCollaborateur, type DependancesClient } from './clientCollaborateur';
import { CLE_FILE_HORS_LIGNE, lireFileHorsLigne } from './fileHorsLigne';
import { CLE_JETON } from './jeton';
import { serveurFactice, type ReponseFactice, type RouteFactice } from './serveurFactice.test-utils';
import type { RequeteMutation } from './types';

const CONTRATS = 'contrats_social_media';
const CAISSE = 'caisse_studio_cm';
const MUTATE = 'POST /api/wifi/mutate';
const SNAPSHOT = 'GET /api/wifi/snapshot';
const INSTANT = new Date('2026-03-01T10:00:00.000Z');
const COMPTE = { id: 'c-1', identifiant: 'awa', nom_complet: 'Awa Diallo', role: 'gestionnaire' };

const fiche = (id: string, extra: Fiche = {}): Fiche => ({ id, nom_client: `Client ${id}`, version_enregistrement: 2, ...extra });

function snapshot(tables: Record<string, unknown> = { [CONTRATS]: [fiche('a'), fiche('b')] }): ReponseFactice {
  return { corps: { ok: true, revision: 9, compte: COMPTE, structure: { nomOrganisme: 'Studio Kiam' }, tables, tombstones: [] } };
}

function memoire(): StockageCleValeur & { contenu: Record<string, string> } {
  const contenu: Record<string, string> = {};
  return {
    contenu,
    getItem: (cle) => contenu[cle] ?? null,
    setItem: (cle, valeur) => void (contenu[cle] = valeur),
    removeItem: (cle) => void delete contenu[cle],
  };
}

const enFile = (op_uuid: string, extra: Partial<RequeteMutation> = {}): RequeteMutation => ({
  op_uuid,
  type: 'upsert',
  table: CONTRATS,
  record: fiche(op_uuid),
  cree_le: '2026-02-28T09:00:00.000Z',
  ...extra,
});

/** A signed-in client whose queue starts as `file`, talking to a server answering from `routes`. */
function client(routes: Record<string, RouteFactice>, file: RequeteMutation[] = [], deps: DependancesClient = {}) {
  const stockage = memoire();
  if (file.length) stockage.contenu[CLE_FILE_HORS_LIGNE] = JSON.stringify(file);
  const serveur = serveurFactice({ [SNAPSHOT]: snapshot(), ...routes });
  const c = creerClientCollaborateur({ fetch: serveur.f, maintenant: () => INSTANT, stockage, ...deps });
  c.connexionReussie('jeton-1', COMPTE, { nomOrganisme: 'Studio Kiam' });
  return { c, serveur, stockage, envoyes: () => serveur.vers(MUTATE).map((r) => r.corps.op_uuid) };
}

const ids = (fiches: Fiche[] | undefined) => (fiches ?? []).map((f) => f.id);

beforeEach(() => {
  sessionStorage.clear();
  fileConflits.vider();
});

describe('rafraichirSnapshot', () => {
  it('lays the queue over the received tables: upserts replace or go first, deletes remove', async () => {
    const file = [
      enFile('op-b', { record: fiche('b', { nom_client: 'Modifié' }) }),
      enFile('op-n', { record: fiche('n') }),
      enFile('op-d', { type: 'delete', id: 'c', record: undefined }),
      enFile('op-x', { table: 'table_inconnue' }),
    ];
    const { c } = client({ [SNAPSHOT]: snapshot({ [CONTRATS]: [fiche('a'), fiche('b'), fiche('c')], autre: [fiche('z')] }) }, file);
    await c.rafraichirSnapshot();
    const { tables, structure, enLigne } = c.lire();
    expect(ids(tables[CONTRATS])).toEqual(['n', 'a', 'b']);
    expect(tables[CONTRATS][2].nom_client).toBe('Modifié');
    expect(tables[CAISSE]).toEqual([]);
    expect(tables.autre).toBeUndefined();
    expect(structure.nomOrganisme).toBe('Studio Kiam');
    expect(enLigne).toBe(true);
  });

  it.each([
    ['401 with the server reason', { statut: 401, corps: { ok: false, erreur: 'Session expirée.' } }, 'Session expirée.'],
    ['403 without reason', { statut: 403, corps: {} }, 'Session expirée ou révoquée par le Propriétaire.'],
  ] as const)('signs out on %s', async (_nom, reponse, message) => {
    const { c, serveur } = client({ [SNAPSHOT]: [snapshot(), reponse] });
    await c.rafraichirSnapshot();
    await c.rafraichirSnapshot();
    expect(c.lire()).toMatchObject({ jeton: null, compte: null, tables: {}, messageConnexion: message });
    expect(sessionStorage.getItem(CLE_JETON)).toBeNull();
    expect(serveur.vers(SNAPSHOT)[0].entetes.get('Authorization')).toBe('Bearer jeton-1');
  });

  it('names the data it holds, and an answer without them keeps the tables and tells no screen', async () => {
    const complet = snapshot();
    (complet as { corps: Record<string, unknown> }).corps.etiquette_donnees = 'i1.9';
    const seul = { corps: { ok: true, revision: 9, etiquette_donnees: 'i1.9', compte: COMPTE } };
    const { c, serveur } = client({ [SNAPSHOT]: [complet, seul, seul] });
    await c.rafraichirSnapshot();
    const tenues = c.lire().tables;
    let avis = 0;
    c.abonner(() => avis++);
    await c.rafraichirSnapshot();
    await c.rafraichirSnapshot();
    expect(serveur.vers(SNAPSHOT).map((r) => new URL(r.url, 'http://x').searchParams.get('connues'))).toEqual([null, 'i1.9', 'i1.9']);
    expect(c.lire().tables).toBe(tenues);
    expect(ids(c.lire().tables[CONTRATS])).toEqual(['a', 'b']);
    expect(avis).toBe(0);
    // After a sign-out, nothing is named any more.
    await c.deconnecter('Au revoir.');
    c.connexionReussie('jeton-2', COMPTE);
    await c.rafraichirSnapshot();
    expect(serveur.vers(SNAPSHOT).at(-1)!.url).toBe('/api/wifi/snapshot');
  });

  it('goes offline on a network failure and keeps what it shows', async () => {
    const { c } = client({ [SNAPSHOT]: [snapshot(), 'reseau'] });
    await c.rafraichirSnapshot();
    const tables = c.lire().tables;
    await c.rafraichirSnapshot();
    expect(c.lire().enLigne).toBe(false);
    expect(c.lire().tables).toBe(tables);
    expect(c.lire().compte).toEqual(COMPTE);
  });

  it('a refresh asked while one runs is done again after it, so the newest tables win', async () => {
    let repondre!: () => void;
    const attente = new Promise<void>((fin) => (repondre = fin));
    const reponses = [snapshot({ [CONTRATS]: [fiche('a')] }), snapshot({ [CONTRATS]: [fiche('a'), fiche('n')] })];
    const { c } = client({ [SNAPSHOT]: async () => (await attente, reponses.shift()!) });
    const premier = c.rafraichirSnapshot();
    const second = c.rafraichirSnapshot();
    repondre();
    await Promise.all([premier, second]);
    expect(ids(c.lire().tables[CONTRATS])).toEqual(['a', 'n']);
  });

  it('drops an answer that arrives after the user signed out', async () => {
    let repondre!: () => void;
    const attente = new Promise<void>((fin) => (repondre = fin));
    const { c } = client({ [SNAPSHOT]: async () => (await attente, snapshot()) });
    const enCours = c.rafraichirSnapshot();
    await c.deconnecter("Vous avez été déconnecté de l'équipe.");
    repondre();
    await enCours;
    expect(c.lire()).toMatchObject({ compte: null, tables: {}, messageConnexion: "Vous avez été déconnecté de l'équipe." });
  });
});

describe('soumettreChangement', () => {
  const modifiee = fiche('a', { op_uuid: 'op-a', nom_client: 'Alpha 2' });
  const serveurA = fiche('a', { nom_client: 'Serveur', version_enregistrement: 5 });

  interface Cas {
    nom: string;
    reponse: ReponseFactice;
    attendu: { ok: boolean; message?: string; conflit?: boolean };
    enLigne: boolean;
    connecte: boolean;
    enAttente: string[];
    conflits: Partial<ConflitSync>[];
    snapshotApres: boolean;
  }
  const cas: Cas[] = [
    {
      nom: 'accepted',
      reponse: { corps: { ok: true, record: { ...modifiee, version_enregistrement: 3 }, revision: 10 } },
      attendu: { ok: true },
      enLigne: true,
      connecte: true,
      enAttente: [],
      conflits: [],
      snapshotApres: true,
    },
    {
      nom: 'offline',
      reponse: 'reseau',
      attendu: { ok: true, message: 'Hors ligne : opération mise en brouillon local et sera synchronisée au retour du Wi-Fi.' },
      enLigne: false,
      connecte: true,
      enAttente: ['op-a'],
      conflits: [],
      snapshotApres: false,
    },
    {
      nom: 'session refused (401)',
      reponse: { statut: 401, corps: { ok: false, erreur: 'Session révoquée.' } },
      attendu: { ok: false, message: 'Session révoquée.' },
      enLigne: true,
      connecte: false,
      enAttente: [],
      conflits: [],
      snapshotApres: false,
    },
    {
      nom: 'refused for the role (403)',
      reponse: { statut: 403, corps: { ok: false, erreur: 'Rôle Lecteur : accès strictement en lecture seule.' } },
      attendu: { ok: false, message: 'Rôle Lecteur : accès strictement en lecture seule.' },
      enLigne: true,
      connecte: true,
      enAttente: [],
      conflits: [],
      snapshotApres: false,
    },
    {
      nom: '403 without reason',
      reponse: { statut: 403, corps: {} },
      attendu: { ok: false, message: 'Action refusée pour votre rôle.' },
      enLigne: true,
      connecte: true,
      enAttente: [],
      conflits: [],
      snapshotApres: false,
    },
    {
      nom: 'version conflict (409)',
      reponse: {
        statut: 409,
        corps: { ok: false, conflit: true, erreur: 'Conflit de version : cette fiche a été modifiée ailleurs.', current: serveurA, revision: 9 },
      },
      attendu: { ok: false, conflit: true, message: 'Conflit de version détecté (HTTP 409) : choisissez la version à conserver.' },
      enLigne: true,
      connecte: true,
      enAttente: [],
      conflits: [{ table: CONTRATS, id: 'a', local: modifiee, distant: serveurA, source: 'wifi' }],
      snapshotApres: false,
    },
    {
      nom: 'refused without reason (400)',
      reponse: { statut: 400, corps: { ok: false } },
      attendu: { ok: false, message: "Action refusée par l'appareil maître." },
      enLigne: true,
      connecte: true,
      enAttente: [],
      conflits: [],
      snapshotApres: false,
    },
    {
      nom: 'server busy (503): refused now, not queued',
      reponse: { statut: 503, corps: { ok: false, erreur: 'Trop de modifications en attente' } },
      attendu: { ok: false, message: 'Trop de modifications en attente' },
      enLigne: true,
      connecte: true,
      enAttente: [],
      conflits: [],
      snapshotApres: false,
    },
  ];

  it.each(cas)('$nom', async ({ reponse, attendu, enLigne, connecte, enAttente, conflits, snapshotApres }) => {
    const { c, serveur, stockage } = client({ [MUTATE]: reponse, [SNAPSHOT]: snapshot() });
    await c.rafraichirSnapshot();
    const resultat = await c.soumettreChangement({ type: 'upsert', table: CONTRATS, record: modifiee, base_version: 2 });

    expect(resultat).toMatchObject(attendu);
    expect(resultat.conflit === true).toBe(attendu.conflit === true);
    expect(c.lire().enLigne).toBe(enLigne);
    expect(c.lire().compte !== null).toBe(connecte);
    expect(lireFileHorsLigne(stockage).map((r) => r.op_uuid)).toEqual(enAttente);
    expect(c.lire().file.map((r) => r.op_uuid)).toEqual(enAttente);
    expect(fileConflits.lire()).toEqual(conflits);
    expect(serveur.requetes.at(-1)!.route === SNAPSHOT && serveur.vers(SNAPSHOT).length === 2).toBe(snapshotApres);
    expect(serveur.vers(MUTATE)[0].corps).toEqual({
      op_uuid: 'op-a',
      type: 'upsert',
      table: CONTRATS,
      record: modifiee,
      base_version: 2,
      cree_le: '2026-03-01T10:00:00.000Z',
      force: false,
    });
    expect(serveur.vers(MUTATE)[0].entetes.get('Authorization')).toBe('Bearer jeton-1');
  });

  it('offline: shows the change over the tables, and a second save with the same op_uuid replaces the first', async () => {
    const { c, stockage } = client({ [MUTATE]: 'reseau' });
    await c.rafraichirSnapshot();
    await c.soumettreChangement({ type: 'upsert', table: CONTRATS, record: fiche('n', { op_uuid: 'op-n' }) });
    await c.soumettreChangement({ type: 'upsert', table: CONTRATS, record: fiche('n', { op_uuid: 'op-n', nom_client: 'Bis' }) });
    await c.soumettreChangement({ type: 'delete', table: CONTRATS, id: 'b' });
    expect(ids(c.lire().tables[CONTRATS])).toEqual(['n', 'a']);
    expect(c.lire().tables[CONTRATS][0].nom_client).toBe('Bis');
    const file = lireFileHorsLigne(stockage);
    expect(file.map((r) => [r.type, r.record?.nom_client ?? r.id])).toEqual([
      ['upsert', 'Bis'],
      ['delete', 'b'],
    ]);
    expect(file[1].op_uuid).toMatch(/^[0-9a-f-]{36}$/);
  });

  it('offline with a store that refuses the write: a failure, and nothing shown as made', async () => {
    const refuse: StockageCleValeur = {
      getItem: () => null,
      setItem: () => {
        throw new DOMException('quota', 'QuotaExceededError');
      },
      removeItem: () => {},
    };
    const { c } = client({ [MUTATE]: 'reseau' }, [], { stockage: refuse });
    await c.rafraichirSnapshot();
    const resultat = await c.soumettreChangement({ type: 'upsert', table: CONTRATS, record: fiche('n') });
    expect(resultat).toEqual({ ok: false, message: "Hors ligne : la modification n'a pas pu être mise en attente sur cet appareil." });
    expect(ids(c.lire().tables[CONTRATS])).toEqual(['a', 'b']);
    expect(c.lire().file).toEqual([]);
    expect(c.lire().enLigne).toBe(false);
  });

  it('without a session sends nothing', async () => {
    const serveur = serveurFactice({});
    const c = creerClientCollaborateur({ fetch: serveur.f, stockage: memoire() });
    expect(await c.soumettreChangement({ type: 'delete', table: CONTRATS, id: 'a' })).toEqual({ ok: false, message: 'Session Wi-Fi non active.' });
    expect(serveur.requetes).toEqual([]);
  });
});

describe('rejouerFileHorsLigne', () => {
  const trois = [enFile('op-1'), enFile('op-2'), enFile('op-3')];
  const accepte: ReponseFactice = { corps: { ok: true, revision: 11 } };

  /** Answers each queued request by its op_uuid. */
  const parOperation = (reponses: Record<string, ReponseFactice>) => (corps: Record<string, unknown>) => reponses[String(corps.op_uuid)] ?? accepte;

  it('keeps all three when the first still finds no network', async () => {
    const { c, stockage, serveur, envoyes } = client({ [MUTATE]: 'reseau' }, trois);
    await c.rejouerFileHorsLigne();
    expect(envoyes()).toEqual(['op-1']);
    expect(lireFileHorsLigne(stockage)).toEqual(trois);
    expect(c.lire().enLigne).toBe(false);
    expect(serveur.vers(SNAPSHOT)).toEqual([]);
  });

  it('sends in order; a network failure mid-queue keeps that request and the later ones in order', async () => {
    const { c, stockage, envoyes } = client({ [MUTATE]: parOperation({ 'op-2': 'reseau' }) }, trois);
    await c.rejouerFileHorsLigne();
    expect(envoyes()).toEqual(['op-1', 'op-2']);
    expect(lireFileHorsLigne(stockage).map((r) => r.op_uuid)).toEqual(['op-2', 'op-3']);
    expect(c.lire().file.map((r) => r.op_uuid)).toEqual(['op-2', 'op-3']);
  });

  it.each([
    ['503', { statut: 503, corps: { ok: false, erreur: 'Trop de modifications en attente' } }],
    ['429', { statut: 429, corps: {} }],
    ['500 that is not JSON', { statut: 500, corps: 'Internal Server Error', type: 'text/plain' }],
  ] as const)('a server that answers %s keeps the change and the later ones, and stays online', async (_nom, reponse) => {
    const { c, stockage } = client({ [MUTATE]: parOperation({ 'op-2': reponse }) }, trois);
    await c.rejouerFileHorsLigne();
    expect(lireFileHorsLigne(stockage).map((r) => r.op_uuid)).toEqual(['op-2', 'op-3']);
    expect(c.lire()).toMatchObject({ enLigne: true, refusRejeu: [] });
  });

  it('a change refused for good leaves the queue and is reported; the replay goes on and refreshes', async () => {
    const refus = { statut: 403, corps: { ok: false, erreur: 'Rôle Opérateur : suppression réservée au Gestionnaire ou au Propriétaire.' } };
    const { c, stockage, serveur, envoyes } = client({ [MUTATE]: parOperation({ 'op-2': refus, 'op-3': { corps: { ok: true, idempotent: true } } }) }, trois);
    await c.rejouerFileHorsLigne();
    expect(envoyes()).toEqual(['op-1', 'op-2', 'op-3']);
    expect(lireFileHorsLigne(stockage)).toEqual([]);
    expect(c.lire().refusRejeu).toEqual([
      "Modification hors ligne refusée par l'appareil maître : Rôle Opérateur : suppression réservée au Gestionnaire ou au Propriétaire.",
    ]);
    expect(serveur.requetes.at(-1)!.route).toBe(SNAPSHOT);
    c.oublierRefusRejeu();
    expect(c.lire().refusRejeu).toEqual([]);
  });

  it('a conflict leaves the queue and reaches the conflict dialog', async () => {
    const courante = fiche('op-1', { version_enregistrement: 7, nom_client: 'Ailleurs' });
    const { c, stockage } = client({ [MUTATE]: parOperation({ 'op-1': { statut: 409, corps: { ok: false, conflit: true, current: courante } } }) }, trois);
    await c.rejouerFileHorsLigne();
    expect(lireFileHorsLigne(stockage)).toEqual([]);
    expect(fileConflits.lire()).toEqual([{ table: CONTRATS, id: 'op-1', local: trois[0].record, distant: courante, source: 'wifi' }]);
  });

  it('a refused session signs out and leaves the stored queue as it was', async () => {
    const { c, stockage } = client({ [MUTATE]: parOperation({ 'op-2': { statut: 401, corps: { ok: false } } }) }, trois);
    await c.rejouerFileHorsLigne();
    expect(c.lire()).toMatchObject({ compte: null, messageConnexion: 'Session révoquée ou expirée.' });
    expect(lireFileHorsLigne(stockage)).toEqual(trois);
  });

  it('keeps a change queued while the replay was sending', async () => {
    let repondre!: () => void;
    const attente = new Promise<void>((fin) => (repondre = fin));
    const { c, stockage } = client(
      {
        [MUTATE]: async (corps) => {
          if (corps.op_uuid === 'op-1') return (await attente, accepte);
          return 'reseau';
        },
      },
      [enFile('op-1')],
    );
    const rejeu = c.rejouerFileHorsLigne();
    const sauvegarde = await c.soumettreChangement({ type: 'delete', table: CONTRATS, id: 'b' });
    repondre();
    await rejeu;
    expect(sauvegarde.ok).toBe(true);
    expect(lireFileHorsLigne(stockage).map((r) => [r.type, r.id])).toEqual([['delete', 'b']]);
  });

  it('cycle: a call while one runs waits for it; no second replay or snapshot starts', async () => {
    const { c, envoyes, serveur } = client({ [MUTATE]: accepte }, [enFile('op-1')]);
    await Promise.all([c.cycle(), c.cycle(), c.rejouerFileHorsLigne()]);
    expect(envoyes()).toEqual(['op-1']);
    const avant = serveur.vers(SNAPSHOT).length;
    await Promise.all([c.cycle(), c.cycle()]);
    expect(envoyes()).toEqual(['op-1']);
    expect(serveur.vers(SNAPSHOT).length).toBe(avant + 1);
  });
});

describe('resoudreConflitWifi', () => {
  const local = fiche('x', { nom_client: 'Ma version', version_enregistrement: 3 });
  const distant = fiche('x', { nom_client: 'Maître', version_enregistrement: 5 });
  const conflit: ConflitSync = { table: CONTRATS, id: 'x', local, distant, source: 'wifi' };
  const file = [enFile('op-x', { record: local }), enFile('op-y', { record: fiche('y') }), enFile('op-x2', { table: CAISSE, record: fiche('x') })];

  it('"local" resends the local version with force over the server version and drops its queued changes', async () => {
    fileConflits.ajouter(conflit);
    const { c, stockage, serveur } = client({ [MUTATE]: { corps: { ok: true, record: { ...local, version_enregistrement: 6 } } } }, file);
    const resultat = await c.resoudreConflitWifi(conflit, 'local');
    expect(resultat).toEqual({ ok: true, message: 'Conflit résolu sur x (version locale conservée).' });
    const envoi = serveur.vers(MUTATE)[0].corps;
    expect(envoi).toMatchObject({ type: 'upsert', table: CONTRATS, record: local, base_version: 5, force: true, cree_le: '2026-03-01T10:00:00.000Z' });
    expect(['op-x', 'op-y', 'op-x2']).not.toContain(envoi.op_uuid);
    expect(lireFileHorsLigne(stockage).map((r) => r.op_uuid)).toEqual(['op-y', 'op-x2']);
    expect(fileConflits.lire()).toEqual([]);
    expect(serveur.requetes.at(-1)!.route).toBe(SNAPSHOT);
  });

  it('"distant" sends nothing and drops the queued changes of that record', async () => {
    fileConflits.ajouter(conflit);
    const { c, stockage, serveur } = client({}, file);
    expect(await c.resoudreConflitWifi(conflit, 'distant')).toEqual({ ok: true, message: 'Conflit résolu sur x (version distante appliquée).' });
    expect(serveur.vers(MUTATE)).toEqual([]);
    expect(lireFileHorsLigne(stockage).map((r) => r.op_uuid)).toEqual(['op-y', 'op-x2']);
    expect(fileConflits.lire()).toEqual([]);
  });

  it.each([
    [
      'refused',
      { statut: 403, corps: { ok: false, erreur: 'Rôle Lecteur : accès strictement en lecture seule.' } },
      'Rôle Lecteur : accès strictement en lecture seule.',
    ],
    ['unreachable', 'reseau', 'Réseau Wi-Fi temporairement inaccessible.'],
  ] as const)('"local" %s: the conflict and the queue stay for another choice', async (_nom, reponse, message) => {
    fileConflits.ajouter(conflit);
    const { c, stockage } = client({ [MUTATE]: reponse }, file);
    expect(await c.resoudreConflitWifi(conflit, 'local')).toEqual({ ok: false, message });
    expect(fileConflits.lire()).toEqual([conflit]);
    expect(lireFileHorsLigne(stockage)).toEqual(file);
  });
});

describe('start and sign-out', () => {
  it.each([
    ['a valid stored token resumes the session', snapshot(), { jeton: 'jeton-9', compte: COMPTE, messageConnexion: '' }, 'jeton-9'],
    [
      'a revoked token is forgotten with the reason',
      { statut: 401, corps: { ok: false, erreur: 'Session révoquée par le Propriétaire.' } },
      { jeton: null, compte: null, messageConnexion: 'Session révoquée par le Propriétaire.' },
      null,
    ],
    ['an unreachable server forgets the token', 'reseau', { jeton: null, compte: null, messageConnexion: 'Réseau Wi-Fi temporairement inaccessible.' }, null],
  ] as const)('%s', async (_nom, reponse, attendu, jetonGarde) => {
    sessionStorage.setItem(CLE_JETON, 'jeton-9');
    const serveur = serveurFactice({ [SNAPSHOT]: reponse });
    const c = creerClientCollaborateur({ fetch: serveur.f, stockage: memoire() });
    await c.demarrer();
    expect(c.lire()).toMatchObject(attendu);
    expect(sessionStorage.getItem(CLE_JETON)).toBe(jetonGarde);
  });

  it('without a stored token asks nothing', async () => {
    const serveur = serveurFactice({});
    const c = creerClientCollaborateur({ fetch: serveur.f, stockage: memoire() });
    await c.demarrer();
    expect(serveur.requetes).toEqual([]);
    expect(c.lire().compte).toBeNull();
  });

  it('signs out here even when the server cannot be told, keeping the queue', async () => {
    const { c, serveur, stockage } = client({ 'POST /api/wifi/logout': 'reseau' }, [enFile('op-1')]);
    await c.rafraichirSnapshot();
    await c.deconnecter("Vous avez été déconnecté de l'équipe.");
    expect(c.lire()).toMatchObject({ jeton: null, compte: null, tables: {}, messageConnexion: "Vous avez été déconnecté de l'équipe." });
    expect(sessionStorage.getItem(CLE_JETON)).toBeNull();
    expect(serveur.vers('POST /api/wifi/logout')[0].entetes.get('Authorization')).toBe('Bearer jeton-1');
    expect(lireFileHorsLigne(stockage).map((r) => r.op_uuid)).toEqual(['op-1']);
  });
});
