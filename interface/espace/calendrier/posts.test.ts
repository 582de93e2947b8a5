import { describe, expect, it } from 'vitest';
import { module2 } from '../../core/catalogue/module2';
import { abregerReseau, champsCalendrier, partageCase, postsParJour, tonStatut } from './posts';

const champs = champsCalendrier(module2)!;

describe('what a day of the calendar shows', () => {
  it('groups posts by day in the order given; a post without a valid date is counted apart', () => {
    const fiches = [
      { id: 'a', date_publication: '18/11/2026' },
      { id: 'b', date_publication: ' 18/11/2026 ' },
      { id: 'c', date_publication: '31/11/2026' },
      { id: 'd', date_publication: '' },
      { id: 'e' },
      { id: 'f', date_publication: '2026-11-18' },
      { id: 'g', date_publication: '19/11/2026' },
    ];
    const { jours, sansDate } = postsParJour(fiches, champs);
    expect(Object.fromEntries([...jours].map(([date, posts]) => [date, posts.map((fiche) => fiche.id)]))).toEqual({
      '18/11/2026': ['a', 'b'],
      '19/11/2026': ['g'],
    });
    expect(sansDate).toBe(4);
  });

  it.each([
    ['Facebook Page', 'FB'],
    ['Instagram Feed / Reels', 'IG'],
    ['TikTok Vidéo', 'TT'],
    ['WhatsApp Statut & Groupe', 'WA'],
    ['Multi-plateformes', 'Multi'],
    ['Snapchat Stories', 'Snapch'],
    ['', ''],
  ])('abregerReseau(%j) is %j', (reseau, court) => {
    expect(abregerReseau(reseau)).toBe(court);
  });

  it.each([
    [0, 3, { montres: 0, autres: 0 }],
    [3, 3, { montres: 3, autres: 0 }],
    [4, 3, { montres: 2, autres: 2 }],
    [9, 3, { montres: 2, autres: 7 }],
  ])('partageCase(%i posts, room for %i)', (nombre, place, attendu) => {
    expect(partageCase(nombre, place)).toEqual(attendu);
  });

  it('marks each status by its rank, and an unknown one apart', () => {
    expect(['Script / Idée', 'Publié & Modéré', 'Annulé'].map((statut) => tonStatut(module2, statut))).toEqual([
      { ton: 1, marque: '○' },
      { ton: 5, marque: '●' },
      { ton: 0, marque: '?' },
    ]);
  });
});
