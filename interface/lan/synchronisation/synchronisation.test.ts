import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installerHote, retirerHote } from '../../bridge/hote.test-utils';
import {
  ecrireDansTransaction,
  lireDansTransaction,
  enregistrerFiche,
  lireFiche,
  lireFiches,
  supprimerFiches,
  TABLE_COMPTES,
  TABLE_PARAMETRES,
} from '../../core';
import { baseVierge, journalComplet } from '../../core/stockage/baseDeTest.test-utils';
import { construireSnapshot } from './snapshot';
import { creerInvitation } from '../invitations/creation';
import { enregistrerInvitations, lireInvitations } from '../invitations/stockage';
import { etatServeurCourant, definirEtatServeur } from './magasinEtat';
import { synchroniserServeurWifi } from './cycle';
import type { MutationWifi, ReleveWifi } from '../serveur/types';
import { etatParDefaut } from '../serveur/etat';

const CONTRATS = 'contrats_social_media';
const PROPRIETAIRE = {
  id: 'p-1',
  identifiant: 'Jean',
  nom_affiche: 'Jean',
  nom_complet: 'Jean Okemba',
  role: 'proprietaire',
  sel_hex: 'ab',
  pin_hash_hex: 'cd',
  actif: true,
  cree_le: '2026-01-01T00:00:00.000Z',
};
const AWA = { ...PROPRIETAIRE, id: 'c-1', identifiant: 'awa', nom_complet: 'Awa Diallo', role: 'operateur', mot_de_passe_hash_hex: 'ef', premier_acces: true };

async function lireDansTransactionComptes(): Promise<Record<string, unknown>[]> {
  return lireDansTransaction([TABLE_COMPTES], (t) => t.objectStore(TABLE_COMPTES).getAll() as Promise<Record<string, unknown>[]>);
}

async function stockerComptes(...comptes: object[]) {
  await ecrireDansTransaction([TABLE_COMPTES], async (transaction) => {
    for (const compte of comptes) await transaction.objectStore(TABLE_COMPTES).put(compte);
  });
}

/** A host that answers each pull with the next record of `releves`, and keeps what is published. */
function hote(releves: Partial<ReleveWifi>[]) {
  const publies: Record<string, unknown>[] = [];
  const invoquer = vi.fn(async (commande: string, args: Record<string, unknown>) => {
    if (commande === 'tirer_mutations_wifi') {
      return JSON.stringify({ mutations: [], comptes_maj: null, invitations_maj: null, ...releves.shift() });
    }
    if (commande === 'maj_snapshot_wifi') {
      publies.push(JSON.parse(String(args.snapshotJson)));
      return JSON.stringify({ ok: true, revision: publies.length + 1 });
    }
    return null;
  });
  installerHote({ invoquer });
  return { invoquer, publies };
}

beforeEach(async () => {
  baseVierge();
  await enregistrerInvitations([]); // the list in memory outlives a test's store
  definirEtatServeur({ ...etatParDefaut(), actif: true, url_base: 'http://192.168.1.20:47820' });
});
afterEach(() => {
  retirerHote();
  vi.restoreAllMocks();
});

describe('construireSnapshot', () => {
  it('gives identity, profile, every account, invitations, non-training records and tombstones', async () => {
    await stockerComptes(PROPRIETAIRE, AWA);
    await ecrireDansTransaction([TABLE_PARAMETRES], (t) => t.objectStore(TABLE_PARAMETRES).put({ cle: 'structure', valeur: { nomOrganisme: 'Studio Kiam' } }));
    await enregistrerFiche(CONTRATS, { id: 'reel', nom_client: 'Alpha' }, 'Jean');
    await enregistrerFiche(CONTRATS, { id: 'exercice', nom_client: 'Fictif' }, 'Jean', true);
    await enregistrerFiche(CONTRATS, { id: 'efface', nom_client: 'Beta' }, 'Jean');
    await supprimerFiches(CONTRATS, ['efface'], 'Jean');
    const { expire_le_ms: _sansMs, ...ancienne } = creerInvitation(AWA, 'http://h', Date.UTC(2026, 0, 1));
    await enregistrerInvitations([ancienne as never]);

    const snapshot = JSON.parse(await construireSnapshot());

    expect(Object.keys(snapshot)).toEqual(['app_nom', 'app_version', 'identifiant_paquet', 'structure', 'comptes', 'invitations', 'tables', 'tombstones']);
    expect(snapshot).toMatchObject({ app_nom: 'VELMOR Studio CM Pro', app_version: '1.0.1', identifiant_paquet: 'com.velmor.studio_cm' });
    expect(snapshot.structure).toMatchObject({ nomOrganisme: 'Studio Kiam', villeSignature: 'Brazzaville' });
    expect(snapshot.comptes).toEqual([AWA, PROPRIETAIRE]);
    expect(snapshot.invitations[0].expire_le_ms).toBe(Date.UTC(2026, 0, 1) + 900_000);
    expect(Object.keys(snapshot.tables)).toHaveLength(5);
    expect(snapshot.tables[CONTRATS].map((fiche: { id: string }) => fiche.id)).toEqual(['reel']);
    expect(snapshot.tombstones).toMatchObject([{ table: CONTRATS, id: 'efface', deleted_by: 'Jean' }]);
  });
});

describe('synchroniserServeurWifi', () => {
  const ajout: MutationWifi = {
    op_uuid: 'op-1',
    type: 'upsert',
    table: CONTRATS,
    record: { id: 'f-1', op_uuid: 'op-1', nom_client: 'Alpha', version_enregistrement: 1 },
    utilisateur: 'awa',
  };

  it('stores pulled changes, accounts and invitations, updates the status and publishes', async () => {
    await stockerComptes(PROPRIETAIRE, AWA);
    const invitation = { ...creerInvitation(AWA, 'http://h'), statut: 'consommee' };
    const session = {
      token: 'e'.repeat(64),
      identifiant: 'awa',
      nom_complet: 'Awa Diallo',
      role: 'operateur',
      device_label: 'Tablette',
      derniere_activite_ms: 1,
    };
    const { publies } = hote([
      { mutations: [ajout], comptes_maj: [{ ...AWA, premier_acces: false }], invitations_maj: [invitation], sessions: [session], revision: 7 },
    ]);
    const rafraichirCompteurs = vi.fn();
    const rechargerComptes = vi.fn();

    expect(await synchroniserServeurWifi({ rafraichirCompteurs, rechargerComptes })).toBe(true);

    expect(await lireFiche(CONTRATS, 'f-1')).toMatchObject({ nom_client: 'Alpha', version_enregistrement: 1, est_formation: false });
    expect((await journalComplet()).map((e) => [e.utilisateur, e.action, e.cible])).toEqual([['awa', 'CREATION', `${CONTRATS}:f-1`]]);
    expect(rafraichirCompteurs).toHaveBeenCalledOnce();
    expect(rechargerComptes).toHaveBeenCalledOnce();
    expect(await lireInvitations()).toEqual([invitation]);
    expect(etatServeurCourant()).toMatchObject({ actif: true, sessions: [session], revision: 7 });
    expect(publies).toHaveLength(1);
    expect(publies[0]!.tables).toMatchObject({ [CONTRATS]: [{ id: 'f-1' }] });
    expect(publies[0]!.comptes).toContainEqual({ ...AWA, premier_acces: false });
  });

  it('publishes again only after a write: a cycle with nothing pulled and nothing saved sends no snapshot', async () => {
    await stockerComptes(PROPRIETAIRE, AWA);
    const { publies } = hote([{ mutations: [ajout] }, {}, {}]);
    expect(await synchroniserServeurWifi()).toBe(true);
    expect(publies).toHaveLength(1);
    expect(await synchroniserServeurWifi()).toBe(true);
    expect(publies).toHaveLength(1);
    await stockerComptes({ ...AWA, actif: false });
    expect(await synchroniserServeurWifi()).toBe(true);
    expect(publies).toHaveLength(2);
    expect(publies[1]!.comptes).toContainEqual({ ...AWA, actif: false });
  });

  it("keeps this device's revocation and invitations when the server's copies predate them", async () => {
    // Here: awa revoked, one invitation validated by hand, one created since the server's list was made.
    await stockerComptes(PROPRIETAIRE, { ...AWA, actif: false });
    const validee = { ...creerInvitation(AWA, 'http://h', Date.UTC(2026, 0, 1)), code: '111111' };
    const nouvelle = { ...creerInvitation(AWA, 'http://h', Date.UTC(2026, 0, 2)), code: '222222' };
    const utiliseeAilleurs = { ...creerInvitation(AWA, 'http://h', Date.UTC(2025, 11, 31)), code: '333333' };
    await enregistrerInvitations([nouvelle, { ...validee, statut: 'consommee' }, utiliseeAilleurs]);
    // The server: awa still active but through her first access, its old list with one code used there.
    const premierAcces = { sel_hex: '11', pin_hash_hex: '22', mot_de_passe_hash_hex: '33', premier_acces: false };
    const rechargerComptes = vi.fn();
    hote([
      {
        comptes_maj: [PROPRIETAIRE, { ...AWA, ...premierAcces, actif: true }],
        invitations_maj: [validee, { ...utiliseeAilleurs, statut: 'consommee' }],
      },
    ]);

    await synchroniserServeurWifi({ rechargerComptes });

    const comptes = await lireDansTransactionComptes();
    expect(comptes.find((c) => c.id === 'c-1')).toEqual({ ...AWA, ...premierAcces, actif: false });
    expect(rechargerComptes).toHaveBeenCalledOnce();
    expect((await lireInvitations()).map((i) => [i.code, i.statut])).toEqual([
      ['222222', 'active'],
      ['111111', 'consommee'],
      ['333333', 'consommee'],
    ]);
  });

  it('leaves a record unchanged when the same change is pulled twice', async () => {
    hote([{ mutations: [ajout] }, { mutations: [ajout] }]);
    await synchroniserServeurWifi();
    const premiere = await lireFiche(CONTRATS, 'f-1');
    await synchroniserServeurWifi();
    expect(await lireFiche(CONTRATS, 'f-1')).toEqual(premiere);
    expect((await journalComplet()).map((e) => e.action)).toEqual(['CREATION']);
  });

  it('skips entries it cannot apply and signs unnamed changes "collab_wifi"', async () => {
    await enregistrerFiche(CONTRATS, { id: 'f-2', nom_client: 'Beta' }, 'Jean');
    hote([
      {
        mutations: [
          { ...ajout, table: 'inconnue' },
          { type: 'renommer', table: CONTRATS, id: 'f-2' },
          { type: 'upsert', table: CONTRATS },
          { type: 'delete', table: CONTRATS, id: 'f-2', utilisateur: '' },
        ],
      },
    ]);
    expect(await synchroniserServeurWifi()).toBe(true);
    expect(await lireFiches(CONTRATS)).toEqual([]);
    expect((await journalComplet()).map((e) => [e.utilisateur, e.action])).toEqual([
      ['Jean', 'CREATION'],
      ['collab_wifi', 'SUPPRESSION_GROUPEE'],
    ]);
  });

  it('does nothing while the previous cycle is still waiting for the server', async () => {
    let repondre: (texte: string) => void = () => {};
    const invoquer = vi.fn((commande: string) =>
      commande === 'tirer_mutations_wifi' ? new Promise<string>((resoudre) => (repondre = resoudre)) : Promise.resolve('{"ok":true,"revision":2}'),
    );
    installerHote({ invoquer });

    const premier = synchroniserServeurWifi();
    expect(await synchroniserServeurWifi()).toBe(false);
    repondre(JSON.stringify({ mutations: [ajout], comptes_maj: null, invitations_maj: null }));
    expect(await premier).toBe(true);
    expect(invoquer.mock.calls.map(([commande]) => commande)).toEqual(['tirer_mutations_wifi', 'maj_snapshot_wifi']);
  });

  it('keeps pulled changes that could not be stored for the next cycle', async () => {
    const { invoquer } = hote([{ mutations: [ajout] }, {}]);
    baseVierge(); // closed: the cycle's first write opens the store, and that opening fails once
    const indexedDB = globalThis.indexedDB;
    vi.spyOn(indexedDB, 'open').mockImplementationOnce(() => {
      throw new Error('stockage indisponible');
    });
    expect(await synchroniserServeurWifi()).toBe(false);
    expect(await synchroniserServeurWifi()).toBe(true);
    expect(await lireFiche(CONTRATS, 'f-1')).toMatchObject({ nom_client: 'Alpha' });
    expect(invoquer.mock.calls.filter(([commande]) => commande === 'tirer_mutations_wifi')).toHaveLength(2);
  });
});
