import { describe, expect, it } from 'vitest';
import { module1 } from '../../core/catalogue/module1';
import {
  changerDensite,
  compterPersonnalisations,
  ID_LIGNE_ENTETE,
  miseEnPageParDefaut,
  normaliserMiseEnPage,
  styleEffectif,
  stylerCellule,
  stylerColonne,
} from './miseEnPage';

describe('effective style of a cell', () => {
  const base = miseEnPageParDefaut();
  const champ = (cle: string) => module1.champs.find((candidat) => candidat.cle === cle);

  it('falls back to the column default, middle and the global density', () => {
    expect(styleEffectif(base, 'r1', 'montant_total', champ('montant_total'))).toEqual({ h: 'right', v: 'middle', pad: 'normal' });
    expect(styleEffectif(changerDensite(base, 'confort'), ID_LIGNE_ENTETE, 'nom_client', champ('nom_client'))).toEqual({
      h: 'left',
      v: 'middle',
      pad: 'confort',
    });
    // The default alignment is the field's: a key that reads like an amount does not make one.
    expect(styleEffectif(base, 'r1', 'montant_sans_champ', undefined).h).toBe('left');
  });

  it('lets a column override style the header and every cell, and a cell override win for that cell only', () => {
    const colonne = stylerColonne(base, 'montant_total', { h: 'left' });
    const cellule = stylerCellule(colonne, 'r2', 'montant_total', { h: 'center', v: 'bottom' });
    expect(styleEffectif(cellule, ID_LIGNE_ENTETE, 'montant_total', champ('montant_total')).h).toBe('left');
    expect(styleEffectif(cellule, 'r1', 'montant_total', champ('montant_total')).h).toBe('left');
    expect(styleEffectif(cellule, 'r2', 'montant_total', champ('montant_total'))).toEqual({ h: 'center', v: 'bottom', pad: 'normal' });
    // Other columns of the same row are untouched.
    expect(styleEffectif(cellule, 'r2', 'numero_contrat', champ('numero_contrat')).h).toBe('center');
  });

  it('keeps a header cell padding on the header alone, and a column padding on header and body', () => {
    const entete = stylerCellule(base, ID_LIGNE_ENTETE, 'nom_client', { pad: 'compact' });
    expect(styleEffectif(entete, ID_LIGNE_ENTETE, 'nom_client', champ('nom_client')).pad).toBe('compact');
    expect(styleEffectif(entete, 'r1', 'nom_client', champ('nom_client')).pad).toBe('normal');
    const colonne = stylerColonne(base, 'nom_client', { pad: 'compact' });
    expect(styleEffectif(colonne, ID_LIGNE_ENTETE, 'nom_client', champ('nom_client')).pad).toBe('compact');
    expect(styleEffectif(colonne, 'r1', 'nom_client', champ('nom_client')).pad).toBe('compact');
  });

  it('lays a patch over the existing entry without changing the layout it was given', () => {
    const premiere = stylerCellule(base, 'r1', 'c', { h: 'right' });
    const seconde = stylerCellule(premiere, 'r1', 'c', { v: 'top' });
    expect(seconde.cellules['r1::c']).toEqual({ h: 'right', v: 'top' });
    expect(premiere.cellules['r1::c']).toEqual({ h: 'right' });
    expect(base).toEqual(miseEnPageParDefaut());
  });
});

describe('normalisation of a stored layout', () => {
  it.each<[string, unknown, ReturnType<typeof normaliserMiseEnPage>]>([
    [
      'an unknown density and an invalid member',
      { densiteGlobale: 'large', colonnes: { montant: { h: 'middle', v: 'top' } }, cellules: {} },
      { densiteGlobale: 'normal', colonnes: { montant: { v: 'top' } }, cellules: {} },
    ],
    [
      'styles emptied by the check, unknown members and non-object maps',
      { densiteGlobale: 'compact', colonnes: { a: { h: 'gauche' }, b: 'left', c: { pad: 'confort', couleur: 'rouge' } }, cellules: [1, 2] },
      { densiteGlobale: 'compact', colonnes: { c: { pad: 'confort' } }, cellules: {} },
    ],
    ['a value that is not an object', 'portrait', miseEnPageParDefaut()],
    ['null', null, miseEnPageParDefaut()],
    ['an array', [{ densiteGlobale: 'confort' }], miseEnPageParDefaut()],
  ])('%s', (_cas, stocke, attendu) => {
    expect(normaliserMiseEnPage(stocke)).toEqual(attendu);
  });
});

describe('count of customisations', () => {
  it('adds cell entries, column entries and a density other than normal', () => {
    let miseEnPage = miseEnPageParDefaut();
    expect(compterPersonnalisations(miseEnPage)).toBe(0);
    miseEnPage = stylerCellule(miseEnPage, 'r1', 'a', { h: 'left' });
    miseEnPage = stylerCellule(miseEnPage, ID_LIGNE_ENTETE, 'a', { pad: 'compact' });
    miseEnPage = stylerColonne(miseEnPage, 'b', { v: 'top' });
    miseEnPage = changerDensite(miseEnPage, 'confort');
    expect(compterPersonnalisations(miseEnPage)).toBe(4);
  });
});
