import { describe, expect, it } from 'vitest';
import { cleNomClient, grouperNomsClients, preparerCorrespondance } from './correspondanceClient';

describe('client name key', () => {
  it.each([
    ['Maître Ludovic', 'maitre ludovic'],
    ['Maître Ludovic (Personnalité & Artiste)', 'maitre ludovic'],
    ['  MAÎTRE   Ludovic  ', 'maitre ludovic'],
    ['Maitre Ludovic (Artiste) (Congo)', 'maitre ludovic'],
    ['Boutique (Brazza) Vevar', 'boutique (brazza) vevar'],
    ['Crème & Café', 'creme & cafe'],
    ['(Sans nom)', ''],
  ])('%j gives %j', (nom, cle) => {
    expect(cleNomClient(nom)).toBe(cle);
  });
});

describe('grouping the names found in the records', () => {
  it('groups spellings that read the same, most used first, labelled without the suffix, in French order', () => {
    const groupes = grouperNomsClients([
      'Maître Ludovic (Personnalité & Artiste)',
      'Maître Ludovic',
      'Maître  Ludovic ',
      'Élodie Mode',
      'Boutique Vevar Uzov Brazza (Gérante Josiane T.)',
      'Boutique Vevar Uzov Brazza',
      '',
      '   ',
      42,
      undefined,
    ]);
    expect(groupes).toEqual([
      {
        cle: 'boutique vevar uzov brazza',
        libelle: 'Boutique Vevar Uzov Brazza',
        orthographes: [
          { texte: 'Boutique Vevar Uzov Brazza', fiches: 1 },
          { texte: 'Boutique Vevar Uzov Brazza (Gérante Josiane T.)', fiches: 1 },
        ],
      },
      { cle: 'elodie mode', libelle: 'Élodie Mode', orthographes: [{ texte: 'Élodie Mode', fiches: 1 }] },
      {
        cle: 'maitre ludovic',
        libelle: 'Maître Ludovic',
        orthographes: [
          { texte: 'Maître Ludovic', fiches: 2 },
          { texte: 'Maître Ludovic (Personnalité & Artiste)', fiches: 1 },
        ],
      },
    ]);
  });
});

describe('matching records to the ticked spellings', () => {
  const correspondance = preparerCorrespondance({ orthographes: ['Maître Ludovic (Personnalité & Artiste)', 'Maître Ludovic'], nomCourt: 'Ludo' });

  it.each([
    ['a ticked spelling', 'Maître Ludovic', true],
    ['a ticked spelling with extra spaces', '  Maître   Ludovic ', true],
    ['the ticked spelling with its suffix', 'Maître Ludovic (Personnalité & Artiste)', true],
    ['a spelling of the group that was not ticked', 'MAITRE LUDOVIC', false],
    ['another suffix', 'Maître Ludovic (Chanteur)', false],
    ['not a text', 12, false],
  ])('name field: %s', (_cas, nom, attendu) => {
    expect(correspondance.nomCorrespond(nom)).toBe(attendu);
  });

  it.each([
    ['the spelling inside a title', 'Boost Extrait Single — Maître Ludovic', true],
    ['the spelling in another case, without accents', 'BOOST MAITRE LUDOVIC', true],
    ['the short name as a word', 'Teaser concert — Ludo', true],
    ['the short name glued to punctuation', 'Teaser/Ludo!', true],
    ['the short name inside a longer word', 'Promo Ludothèque', false],
    ['the spelling inside a longer word', 'Promo Maître Ludovicienne', false],
    ['another brand', 'Promo Menu Express Midi — Vu Dudeviv', false],
    ['an empty title', '', false],
  ])('title: %s', (_cas, titre, attendu) => {
    expect(correspondance.titreCorrespond(titre)).toBe(attendu);
  });

  it('never matches every title through an empty or one-letter short name', () => {
    const seule = preparerCorrespondance({ orthographes: [], nomCourt: ' L ' });
    expect([seule.titreCorrespond('Lancement L'), seule.nomCorrespond('L')]).toEqual([false, false]);
  });
});
