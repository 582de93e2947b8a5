import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ouvrirBase } from './base';
import { baseVierge, journalComplet } from './baseDeTest.test-utils';
import { enregistrerFiche } from './enregistrement';
import { lireFiches } from './lecture';
import { fusionnerListes, PLAFOND_TOMBSTONES } from './listeTombstones';
import { supprimerFiches } from './suppression';
import { appliquerTombstones, fusionnerTombstones, lireTombstones } from './tombstones';

const CONTRATS = 'contrats_social_media';
const CAISSE = 'caisse_studio_cm';

beforeEach(baseVierge);
afterEach(() => vi.useRealTimers());

const tombstone = (id: string, table = CONTRATS) => ({ table, id, deleted_at: '2026-01-01T00:00:00.000Z', deleted_by: 'x' });

describe('supprimerFiches', () => {
  it('deletes, writes one tombstone per id with one instant, and journals the number of ids given', async () => {
    vi.useFakeTimers({ toFake: ['Date'], now: new Date('2026-11-20T08:00:00.000Z') });
    await enregistrerFiche(CONTRATS, { id: 'c1' }, 'ana');
    await enregistrerFiche(CONTRATS, { id: 'c2' }, 'ana');
    expect(await supprimerFiches(CONTRATS, ['c1', 'absent'], 'bob')).toBe(2);
    expect((await lireFiches(CONTRATS)).map((f) => f.id)).toEqual(['c2']);
    expect(await lireTombstones()).toEqual([
      { table: CONTRATS, id: 'c1', deleted_at: '2026-11-20T08:00:00.000Z', deleted_by: 'bob' },
      { table: CONTRATS, id: 'absent', deleted_at: '2026-11-20T08:00:00.000Z', deleted_by: 'bob' },
    ]);
    expect((await journalComplet()).at(-1)).toMatchObject({
      action: 'SUPPRESSION_GROUPEE',
      cible: CONTRATS,
      details: 'nb=2',
      utilisateur: 'bob',
    });
  });

  it('does nothing with an empty list', async () => {
    expect(await supprimerFiches(CONTRATS, [], 'ana')).toBe(0);
    expect(await journalComplet()).toEqual([]);
    expect(await lireTombstones()).toEqual([]);
  });

  it('deletes training records the same way', async () => {
    await enregistrerFiche(CONTRATS, { id: 'f1' }, 'ana', true);
    await supprimerFiches(CONTRATS, ['f1'], 'ana');
    expect(await lireFiches(CONTRATS)).toEqual([]);
    expect((await lireTombstones()).map((t) => t.id)).toEqual(['f1']);
  });

  it('keeps the last 2000 tombstones and replaces a listed pair in place', async () => {
    const pleines = Array.from({ length: PLAFOND_TOMBSTONES }, (_, i) => tombstone(`t${i}`));
    await fusionnerTombstones(pleines);

    vi.useFakeTimers({ toFake: ['Date'], now: new Date('2026-11-20T08:00:00.000Z') });
    await supprimerFiches(CONTRATS, ['nouveau'], 'ana');
    let liste = await lireTombstones();
    expect(liste).toHaveLength(PLAFOND_TOMBSTONES);
    expect(liste[0].id).toBe('t1');
    expect(liste.at(-1)).toMatchObject({ id: 'nouveau', deleted_by: 'ana' });

    vi.setSystemTime(new Date('2026-11-21T08:00:00.000Z'));
    await supprimerFiches(CONTRATS, ['t500'], 'bob');
    const ordreAvant = liste.map((t) => t.id);
    liste = await lireTombstones();
    expect(liste.map((t) => t.id)).toEqual(ordreAvant);
    expect(liste[499]).toEqual({ table: CONTRATS, id: 't500', deleted_at: '2026-11-21T08:00:00.000Z', deleted_by: 'bob' });
  });
});

describe('tombstone list', () => {
  it('merges by table and id, in first-insertion order, keeping received tombstones as they are', () => {
    const stockee = [tombstone('a'), tombstone('b'), tombstone('a', CAISSE)];
    const recue = { table: CONTRATS, id: 'a', deleted_at: 'plus tard', deleted_by: 'y', appareil: 'SCP-1' };
    expect(fusionnerListes(stockee, [tombstone('c'), recue])).toEqual([recue, tombstone('b'), tombstone('a', CAISSE), tombstone('c')]);
  });

  it('reads a missing or non-list meta entry as an empty list', async () => {
    expect(await lireTombstones()).toEqual([]);
    const base = await ouvrirBase();
    await base.put('meta', { cle: 'tombstones_sync', valeur: { pas: 'une liste' } });
    expect(await lireTombstones()).toEqual([]);
    await enregistrerFiche(CONTRATS, { id: 'c1' }, 'ana');
    expect((await base.get('meta', 'tombstones_sync')).valeur).toEqual({ pas: 'une liste' });
    await supprimerFiches(CONTRATS, ['c1'], 'ana');
    expect((await lireTombstones()).map((t) => t.id)).toEqual(['c1']);
  });
});

describe('tombstone index', () => {
  it('lets an upsert clear a tombstone even when the list was written without its index', async () => {
    const base = await ouvrirBase();
    await base.put('meta', { cle: 'tombstones_sync', valeur: [tombstone('c1'), tombstone('c2')] });
    await base.delete('meta', 'tombstones_sync_cles');
    await enregistrerFiche(CONTRATS, { id: 'c1' }, 'ana');
    expect((await lireTombstones()).map((t) => t.id)).toEqual(['c2']);
    await enregistrerFiche(CONTRATS, { id: 'c2' }, 'ana');
    expect(await lireTombstones()).toEqual([]);
  });

  it('is kept in step by every write of the list', async () => {
    const base = await ouvrirBase();
    const index = async () => (await base.get('meta', 'tombstones_sync_cles')).valeur;
    expect(await index()).toBe('');
    await supprimerFiches(CONTRATS, ['a', 'b'], 'ana');
    await fusionnerTombstones([tombstone('k', CAISSE), { bizarre: true }]);
    expect(await index()).toBe(`${CONTRATS}|a\n${CONTRATS}|b\n${CAISSE}|k\nundefined|undefined`);
    await enregistrerFiche(CONTRATS, { id: 'b' }, 'ana');
    expect(await index()).toBe(`${CONTRATS}|a\n${CAISSE}|k\nundefined|undefined`);
  });
});

describe('appliquerTombstones', () => {
  it('deletes the named records of module tables, merges everything and journals the count', async () => {
    await enregistrerFiche(CONTRATS, { id: 'c1' }, 'ana');
    await enregistrerFiche(CAISSE, { id: 'k1' }, 'ana');
    const recues = [tombstone('c1'), tombstone('k1', CAISSE), tombstone('inexistant'), tombstone('x1', 'comptes'), { table: CONTRATS, id: '' }];
    expect(await appliquerTombstones(recues, 'proprietaire')).toBe(2);
    expect(await lireFiches(CONTRATS)).toEqual([]);
    expect(await lireFiches(CAISSE)).toEqual([]);
    expect(await lireTombstones()).toEqual(recues);
    expect((await journalComplet()).at(-1)).toMatchObject({
      action: 'SYNC_TOMBSTONES',
      cible: 'sync_locale',
      details: 'nb=2',
      utilisateur: 'proprietaire',
    });
  });

  it('writes no entry when nothing was deleted but still merges the list', async () => {
    const recues = [tombstone('absent'), tombstone('u1', 'comptes')];
    expect(await appliquerTombstones(recues, 'ana')).toBe(0);
    expect(await journalComplet()).toEqual([]);
    expect(await lireTombstones()).toEqual(recues);
    expect(await appliquerTombstones([], 'ana')).toBe(0);
  });
});
