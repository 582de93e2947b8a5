import { describe, expect, it } from 'vitest';
import { estChampMontant, formaterMontant } from './montants';
import { formaterNombreSaisie, lireNombreSaisie } from './nombres';

describe('lireNombreSaisie', () => {
  it.each([
    ['150 000', false, 150000],
    ['150.000', false, 150000],
    ['150\u00a0000', false, 150000],
    ['150\u202f000', false, 150000],
    ['12,5', false, 125],
    ['12,5', true, 12.5],
    ['1,5,3', true, 1.53], // only the first "," is a decimal point, the others are dropped
    ['-42', false, -42],
    ['12 FCFA', false, 12],
    ['', false, ''],
    ['-', false, ''],
    ['.', true, ''],
    ['-.', true, ''],
    ['abc', false, ''],
    ['1-2', false, ''],
    ['1.2.3', true, ''],
  ])('%j (decimal %s) reads %j', (texte, decimal, attendu) => {
    expect(lireNombreSaisie(texte, decimal)).toBe(attendu);
  });
});

describe('formaterNombreSaisie', () => {
  it.each([
    [150000, 'montant', false, '150 000'],
    [150000, 'montant', true, '150000'],
    ['150000', 'entier', false, '150 000'],
    [1234567.89, 'montant', false, '1 234 567'],
    [-1234.9, 'entier', false, '-1 234'],
    ['150 000', 'montant', false, '150 000'],
    ['12,9', 'montant', false, '12'],
    [999, 'montant', false, '999'],
    ['', 'montant', false, ''],
    [null, 'montant', false, ''],
    [undefined, 'entier', true, ''],
    ['abc', 'montant', false, 'abc'],
  ])('%j as %s (focused %s) shows %j', (valeur, type, focalise, attendu) => {
    expect(formaterNombreSaisie(valeur, type, focalise)).toBe(attendu);
  });
});

describe('formaterMontant', () => {
  it.each([
    [150000, undefined, '150 000 FCFA'],
    [-1234.4, undefined, '-1 234 FCFA'],
    [0, undefined, '0 FCFA'],
    [1234567.5, undefined, '1 234 568 FCFA'],
    [2.5, undefined, '3 FCFA'],
    [-2.5, undefined, '-2 FCFA'],
    [-0.4, undefined, '0 FCFA'],
    ['', undefined, '0 FCFA'],
    [undefined, undefined, '0 FCFA'],
    ['n/a', undefined, '0 FCFA'],
    ['56000', 'XOF', '56 000 XOF'],
    [1e21, undefined, '1 000 000 000 000 000 000 000 FCFA'],
  ])('%j (%s) gives %j', (valeur, devise, attendu) => {
    expect(formaterMontant(valeur, devise)).toBe(attendu);
  });
});

it('estChampMontant: every montant, and computed totals, remainders, values, costs and receipts', () => {
  const cas: Array<[string, string, boolean]> = [
    ['prix_unitaire', 'montant', true],
    ['montant_verse', 'montant', true],
    ['montant', 'montant', true],
    ['montant_total', 'calcule', true],
    ['reste_a_payer', 'calcule', true],
    ['cout_estime', 'calcule', true],
    ['recette_jour', 'calcule', true],
    ['Total', 'calcule', false], // case-sensitive
    ['quantite', 'entier', false],
    ['montant_total', 'texte', false],
    ['nb_jours', 'calcule', false],
  ];
  for (const [cle, type, attendu] of cas) expect(estChampMontant(cle, type), `${cle} ${type}`).toBe(attendu);
});
