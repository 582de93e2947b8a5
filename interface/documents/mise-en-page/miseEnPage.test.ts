import { describe, expect, it } from 'vitest';
import type { AlignementHorizontal } from '../types';
import {
  alignementParDefaut,
  changerDensite,
  compterPersonnalisations,
  ID_LIGNE_ENTETE,
  miseEnPageParDefaut,
  normaliserMiseEnPage,
  styleEffectif,
  stylerCellule,
  stylerColonne,
} from './miseEnPage';

describe('default horizontal alignment of a column', () => {
  it.each<[string, string, AlignementHorizontal]>([
    // Numeric by type, by key for computed columns, by key for any other type.
    ['reste_a_payer', 'calcule', 'right'],
    ['quantite', 'entier', 'right'],
    ['taux_engagement', 'decimal', 'right'],
    ['budget', 'montant', 'right'],
    ['nb_publications', 'calcule', 'right'],
    ['prix_unitaire', 'texte', 'right'],
    ['frais_dossier', 'texte', 'right'],
    ['Montant_Verse', 'TEXTE', 'right'],
    // "nb" and "note" make a computed column numeric but not a text column.
    ['nb_posts', 'texte', 'left'],
    ['note_interne', 'textarea', 'left'],
    // Centred: dates, statuses, codes and references, the whole word id.
    ['numero_contrat', 'texte', 'center'],
    ['code_post', 'texte', 'center'],
    ['reference_contrat', 'texte', 'center'],
    ['date_debut', 'date', 'center'],
    ['statut', 'statut', 'center'],
    ['identifiant_client', 'texte', 'center'],
    ['  Matricule', 'texte', 'center'],
    ['id', 'texte', 'center'],
    ['derniere_date_contact', 'texte', 'center'],
    ['etat_materiel', 'texte', 'center'],
    // Left: free text, and an id followed by an underscore.
    ['id_client', 'texte', 'left'],
    ['nom_client', 'texte', 'left'],
    ['telephone', 'texte', 'left'],
    ['mode_paiement', 'select', 'left'],
    ['', '', 'left'],
  ])('%s (%s) → %s', (cle, type, attendu) => {
    expect(alignementParDefaut(cle, type)).toBe(attendu);
  });
});

describe('effective style of a cell', () => {
  const base = miseEnPageParDefaut();

  it('falls back to the column default, middle and the global density', () => {
    expect(styleEffectif(base, 'r1', 'montant_total', 'montant')).toEqual({ h: 'right', v: 'middle', pad: 'normal' });
    expect(styleEffectif(changerDensite(base, 'confort'), ID_LIGNE_ENTETE, 'nom_client', 'texte')).toEqual({ h: 'left', v: 'middle', pad: 'confort' });
  });

  it('lets a column override style the header and every cell, and a cell override win for that cell only', () => {
    const colonne = stylerColonne(base, 'montant_total', { h: 'left' });
    const cellule = stylerCellule(colonne, 'r2', 'montant_total', { h: 'center', v: 'bottom' });
    expect(styleEffectif(cellule, ID_LIGNE_ENTETE, 'montant_total', 'montant').h).toBe('left');
    expect(styleEffectif(cellule, 'r1', 'montant_total', 'montant').h).toBe('left');
    expect(styleEffectif(cellule, 'r2', 'montant_total', 'montant')).toEqual({ h: 'center', v: 'bottom', pad: 'normal' });
    // Other columns of the same row are untouched.
    expect(styleEffectif(cellule, 'r2', 'numero_contrat', 'texte').h).toBe('center');
  });

  it('keeps a header cell padding on the header alone, and a column padding on header and body', () => {
    const entete = stylerCellule(base, ID_LIGNE_ENTETE, 'nom_client', { pad: 'compact' });
    expect(styleEffectif(entete, ID_LIGNE_ENTETE, 'nom_client', 'texte').pad).toBe('compact');
    expect(styleEffectif(entete, 'r1', 'nom_client', 'texte').pad).toBe('normal');
    const colonne = stylerColonne(base, 'nom_client', { pad: 'compact' });
    expect(styleEffectif(colonne, ID_LIGNE_ENTETE, 'nom_client', 'texte').pad).toBe('compact');
    expect(styleEffectif(colonne, 'r1', 'nom_client', 'texte').pad).toBe('compact');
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
