import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ecrireDansTransaction, lireFiche, lireTombstones, verifierJournal, type Fiche } from '../../core';
import { baseVierge, journalComplet } from '../../core/stockage/baseDeTest.test-utils';
import { supprimerFiches } from '../../core/stockage/suppression';
import type { ConflitSync } from '../types';
import { creerFileConflits, fileConflits } from './file';
import { MESSAGE_ECHEC_RESOLUTION, resoudreConflit } from './resolution';

const MARQUES = 'marques_partenaires_cm';
const ID = '3f2a9c1e-7b44-4d8a-9e21-5a6b7c8d9e0f';

beforeEach(() => {
  baseVierge();
  fileConflits.vider();
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

function version(n: number | undefined, champs: Fiche): Fiche {
  return {
    id: ID,
    op_uuid: `op-${String(n)}-${String(champs.statut)}`,
    version_enregistrement: n,
    cree_le: '2026-01-01T00:00:00.000Z',
    modifie_le: '2026-01-02T00:00:00.000Z',
    est_formation: false,
    nom_complet: 'Awa Diallo',
    ...champs,
  };
}

function conflit(local: Fiche, distant: Fiche, table = MARQUES): ConflitSync {
  return { table, id: ID, local, distant, source: 'paquet' };
}

describe('resoudreConflit', () => {
  it.each([
    ['local', 3, 3, 4, 'CONFLIT_RESOLU_LOCAL', 'Conflit résolu sur 3f2a9c1e-7 (version locale conservée).'],
    ['distant', 3, 3, 4, 'CONFLIT_RESOLU_DISTANT', 'Conflit résolu sur 3f2a9c1e-7 (version distante appliquée).'],
    ['local', 2, 6, 7, 'CONFLIT_RESOLU_LOCAL', 'Conflit résolu sur 3f2a9c1e-7 (version locale conservée).'],
    ['distant', undefined, undefined, 2, 'CONFLIT_RESOLU_DISTANT', 'Conflit résolu sur 3f2a9c1e-7 (version distante appliquée).'],
  ] as const)('keeping %s over versions %s and %s stores version %s', async (choix, vLocale, vDistante, attendue, action, message) => {
    vi.useFakeTimers({ toFake: ['Date'], now: new Date('2026-12-11T10:00:00.000Z') });
    const local = version(vLocale, { statut: 'Actif' });
    const distant = version(vDistante, { statut: 'Inactif' });
    const enAttente = conflit(local, distant);
    await ecrireDansTransaction([MARQUES], (t) => t.objectStore(MARQUES).put(local));
    await supprimerFiches(MARQUES, ['autre'], 'ana');
    const tombstones = await lireTombstones();
    fileConflits.ajouter(enAttente, conflit(local, distant));

    expect(await resoudreConflit(enAttente, choix, 'ana')).toEqual({ ok: true, message });

    const stockee = await lireFiche(MARQUES, ID);
    const choisie = choix === 'local' ? local : distant;
    expect(stockee).toEqual({ ...choisie, version_enregistrement: attendue, op_uuid: stockee?.op_uuid, modifie_le: '2026-12-11T10:00:00.000Z' });
    expect(stockee?.op_uuid).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
    expect(stockee?.op_uuid).not.toBe(choisie.op_uuid);
    expect((await journalComplet()).at(-1)).toMatchObject({ utilisateur: 'ana', action, cible: `${MARQUES}:${ID}`, details: `version=${attendue}` });
    expect((await verifierJournal()).intact).toBe(true);
    expect(await lireTombstones()).toEqual(tombstones);
    expect(fileConflits.lire()).toHaveLength(1);
  });

  it('writes nothing and keeps the conflict queued when the store refuses', async () => {
    const enAttente = conflit(version(3, { statut: 'Actif' }), version(3, { statut: 'Inactif' }), 'comptes');
    fileConflits.ajouter(enAttente);
    expect(await resoudreConflit(enAttente, 'distant', 'ana')).toEqual({ ok: false, message: MESSAGE_ECHEC_RESOLUTION });
    expect(await journalComplet()).toEqual([]);
    expect(fileConflits.lire()).toEqual([enAttente]);
  });

  it('leaves the queue alone when it was emptied during the resolution', async () => {
    const enAttente = conflit(version(3, { statut: 'Actif' }), version(3, { statut: 'Inactif' }));
    fileConflits.ajouter(enAttente);
    const resolution = resoudreConflit(enAttente, 'local', 'ana');
    fileConflits.vider();
    fileConflits.ajouter(conflit(version(1, {}), version(1, { statut: 'x' })));
    expect((await resolution).ok).toBe(true);
    expect(fileConflits.lire()).toHaveLength(1);
  });
});

describe('the conflict queue', () => {
  it('grows at the end, loses its head, and forgets everything on "Reporter", telling its listeners', () => {
    const file = creerFileConflits();
    const vus: number[] = [];
    const desabonner = file.abonner((conflits) => vus.push(conflits.length));
    const [a, b, c] = ['a', 'b', 'c'].map((statut) => conflit(version(1, {}), version(1, { statut })));
    file.ajouter(a, b);
    file.ajouter(c);
    expect(file.lire()).toEqual([a, b, c]);
    file.retirerPremier();
    expect(file.lire()).toEqual([b, c]);
    file.ajouter(a);
    file.vider();
    expect(file.lire()).toEqual([]);
    file.vider();
    file.ajouter();
    desabonner();
    file.ajouter(a);
    expect(vus).toEqual([2, 3, 2, 3, 0]);
  });
});
