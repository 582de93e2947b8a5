import { createHash } from 'node:crypto';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ouvrirBase } from '../stockage/base';
import { baseVierge, journalComplet } from '../stockage/baseDeTest.test-utils';
import { horodatageSuivant } from './chaine';
import { EMPREINTE_ORIGINE, empreinteSha256 } from './empreinte';
import { ajouterJournal, lireEntreesRecentes, verifierJournal } from './journal';

beforeEach(baseVierge);
afterEach(() => vi.useRealTimers());

const sha256Node = (texte: string) => createHash('sha256').update(texte, 'utf8').digest('hex');

it('empreinteSha256 is the SHA-256 of the UTF-8 bytes, in lower-case hex', () => {
  expect(empreinteSha256('')).toBe('e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855');
  for (const texte of ['abc', 'Réf. — À jour | 😀', 'a'.repeat(1000)]) expect(empreinteSha256(texte)).toBe(sha256Node(texte));
});

describe('ajouterJournal', () => {
  it('chains the first entry to 64 zeros and each next one to its predecessor', async () => {
    vi.useFakeTimers({ toFake: ['Date'], now: new Date('2026-11-20T08:15:30.123Z') });
    const premiere = await ajouterJournal('ana', 'MAJ_PARAMETRES', 'structure', 'Studio | Velmor');
    expect(premiere).toMatchObject({
      horodatage: '2026-11-20T08:15:30.123Z',
      utilisateur: 'ana',
      action: 'MAJ_PARAMETRES',
      cible: 'structure',
      details: 'Studio | Velmor',
      hash_precedent: '0'.repeat(64),
      hash_courant: sha256Node(`${'0'.repeat(64)}|2026-11-20T08:15:30.123Z|ana|MAJ_PARAMETRES|structure|Studio | Velmor`),
    });
    expect(EMPREINTE_ORIGINE).toBe('0'.repeat(64));
    vi.setSystemTime(new Date('2026-11-20T08:15:31.000Z'));
    const seconde = await ajouterJournal('ana', 'ARRET_WIFI_LOCAL', 'serveur_lan', 'arrete');
    expect(seconde.hash_precedent).toBe(premiere.hash_courant);
    expect(await journalComplet()).toEqual([premiere, seconde]);
  });

  it('keeps append order when appends share a millisecond or the clock goes back', async () => {
    vi.useFakeTimers({ toFake: ['Date'], now: new Date('2026-11-20T08:00:00.000Z') });
    const ecrites = [];
    for (let i = 0; i < 20; i++) ecrites.push(await ajouterJournal('ana', 'MAJ_PARAMETRES', 'structure', `n=${i}`));
    vi.setSystemTime(new Date('2026-11-19T08:00:00.000Z'));
    ecrites.push(await ajouterJournal('ana', 'MAJ_PARAMETRES', 'structure', 'n=20'));

    const horodatages = ecrites.map((e) => e.horodatage);
    expect(horodatages[0]).toBe('2026-11-20T08:00:00.000Z');
    expect(horodatages[19]).toBe('2026-11-20T08:00:00.019Z');
    expect(horodatages[20]).toBe('2026-11-20T08:00:00.020Z');
    expect((await journalComplet()).map((e) => e.details)).toEqual(ecrites.map((e) => e.details));
    expect(await verifierJournal()).toEqual({ intact: true, total: 21 });
  });

  it.each([
    [Date.parse('2026-11-20T08:00:00.005Z'), undefined, '2026-11-20T08:00:00.005Z'],
    [Date.parse('2026-11-20T08:00:00.005Z'), '2026-11-20T08:00:00.004Z', '2026-11-20T08:00:00.005Z'],
    [Date.parse('2026-11-20T08:00:00.005Z'), '2026-11-20T08:00:00.005Z', '2026-11-20T08:00:00.006Z'],
    [Date.parse('2026-11-20T08:00:00.005Z'), '2026-11-20T09:00:00.000Z', '2026-11-20T09:00:00.001Z'],
    [Date.parse('2026-11-20T08:00:00.005Z'), 'pas une date', '2026-11-20T08:00:00.005Z'],
  ])('horodatageSuivant(%d, %j) is %j', (maintenant, dernier, attendu) => {
    expect(horodatageSuivant(maintenant, dernier)).toBe(attendu);
  });
});

describe('verifierJournal', () => {
  // Entries at 08:00:00, 08:00:01 and 08:00:02.
  async function troisEntrees() {
    vi.useFakeTimers({ toFake: ['Date'], now: new Date('2026-11-20T08:00:00.000Z') });
    for (const details of ['un', 'deux', 'trois']) {
      await ajouterJournal('ana', 'MAJ_PARAMETRES', 'structure', details);
      vi.advanceTimersByTime(1000);
    }
    return journalComplet();
  }

  it('finds an empty journal intact', async () => {
    expect(await verifierJournal()).toEqual({ intact: true, total: 0 });
  });

  it.each([
    ['details', 0],
    ['details', 2],
    ['utilisateur', 1],
    ['horodatage', 1], // still between its neighbours, so its position does not change
    ['hash_courant', 0], // self-check fails at 0
  ] as const)('reports an altered %s at the entry itself (%d)', async (champ, position) => {
    const entrees = await troisEntrees();
    const modifiee = { ...entrees[position] };
    modifiee[champ] = champ === 'horodatage' ? '2026-11-20T08:00:01.500Z' : `${modifiee[champ]}x`;
    const base = await ouvrirBase();
    await base.put('journal', modifiee);
    expect(await verifierJournal()).toEqual({ intact: false, total: 3, anomalieIndex: position });
  });

  it('orders a stamp that is not text as the store does', async () => {
    const entrees = await troisEntrees();
    const base = await ouvrirBase();
    // A number sorts before every text stamp: the damaged entry comes first and breaks the chain there.
    await base.put('journal', { ...entrees[1], horodatage: 0 });
    expect(await verifierJournal()).toEqual({ intact: false, total: 3, anomalieIndex: 0 });
  });

  it('reports a removed entry at the one that followed it', async () => {
    const entrees = await troisEntrees();
    const base = await ouvrirBase();
    await base.delete('journal', entrees[1].id);
    expect(await verifierJournal()).toEqual({ intact: false, total: 2, anomalieIndex: 1 });
  });

  it('reports an inserted entry', async () => {
    const entrees = await troisEntrees();
    const base = await ouvrirBase();
    await base.put('journal', { ...entrees[1], id: 'intrus', details: 'faux', horodatage: '2026-11-20T08:00:01.500Z' });
    expect(await verifierJournal()).toEqual({ intact: false, total: 4, anomalieIndex: 2 });
  });

  it('lists the newest entries first', async () => {
    await troisEntrees();
    expect((await lireEntreesRecentes(2)).map((e) => e.details)).toEqual(['trois', 'deux']);
  });
});
