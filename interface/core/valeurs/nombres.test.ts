import { describe, expect, it } from 'vitest';
import { moduleParId } from '../catalogue/catalogue';
import { deviseChamp, estChampMontant, formaterMontant, texteMontant } from './montants';
import { formaterNombreSaisie, lireNombreSaisie, messageNombreRefuse, type LectureNombre } from './nombres';

const nombre = (valeur: number): LectureNombre => ({ etat: 'nombre', nombre: valeur });
const VIDE: LectureNombre = { etat: 'vide' };
const DECIMALES: LectureNombre = { etat: 'refuse', motif: 'decimales' };
const ILLISIBLE: LectureNombre = { etat: 'refuse', motif: 'illisible' };

describe('lireNombreSaisie', () => {
  it.each<[unknown, LectureNombre]>([
    // Thousands separated by spaces of any kind, or by dots between groups of three.
    ['150 000', nombre(150000)],
    ['  25 000 ', nombre(25000)],
    ['150\u00a0000', nombre(150000)],
    ['150\u202f000', nombre(150000)],
    ['1\u00a0500', nombre(1500)],
    ['150.000', nombre(150000)],
    ['1.500.000', nombre(1500000)],
    ['-42', nombre(-42)],
    ['-5000', nombre(-5000)],
    ['- 5 000', nombre(-5000)],
    ['007', nombre(7)],
    ['-0', nombre(0)],
    // A decimal separator is refused, never dropped: "12,5" is not 125.
    ['12,5', DECIMALES],
    ['1 500,50', DECIMALES],
    ['1500.50', DECIMALES],
    ['0,5', DECIMALES],
    ['1,500', DECIMALES], // a comma is French for a decimal point, never a thousands separator
    ['1,5,3', DECIMALES],
    ['1.2.3', DECIMALES],
    ['1500.', DECIMALES],
    [',5', DECIMALES],
    ['1 500.000', DECIMALES], // dotted groups need dots all the way
    // Letters and stray signs are refused, never stripped: "1e3" is not 13.
    ['1e3', ILLISIBLE],
    ['dix', ILLISIBLE],
    ['12 FCFA', ILLISIBLE],
    ['abc', ILLISIBLE],
    ['1-2', ILLISIBLE],
    ['+5', ILLISIBLE],
    ['-', ILLISIBLE],
    ['.', ILLISIBLE],
    ['-.', ILLISIBLE],
    // Nothing typed.
    ['', VIDE],
    ['   ', VIDE],
    [null, VIDE],
    [undefined, VIDE],
    // A stored number is taken as it is.
    [1234.5, nombre(1234.5)],
    [-3, nombre(-3)],
    [Number.NaN, ILLISIBLE],
  ])('%j reads %j', (texte, attendu) => {
    expect(lireNombreSaisie(texte)).toEqual(attendu);
  });

  it('refuses a number longer than fifteen digits instead of rounding it', () => {
    expect(lireNombreSaisie('999 999 999 999 999')).toEqual(nombre(999999999999999));
    expect(lireNombreSaisie('000 999 999 999 999 999')).toEqual(nombre(999999999999999));
    expect(lireNombreSaisie('1 000 000 000 000 000')).toEqual({ etat: 'refuse', motif: 'trop_long' });
  });
});

describe('messageNombreRefuse', () => {
  it.each([
    ['decimales', 'montant', 'FCFA', 'Montant en FCFA : saisissez un nombre entier, sans décimales.'],
    ['decimales', 'montant', 'XOF', 'Montant en XOF : saisissez un nombre entier, sans décimales.'],
    ['decimales', 'entier', 'FCFA', 'Nombre entier attendu, sans décimales.'],
    ['illisible', 'montant', 'FCFA', 'Saisissez un nombre en chiffres (ex. 25 000).'],
    ['illisible', 'entier', 'FCFA', 'Saisissez un nombre en chiffres (ex. 12).'],
    ['trop_long', 'montant', 'FCFA', 'Nombre trop long : 15 chiffres au plus.'],
  ] as const)('%s in a %s field (%s): %j', (motif, type, devise, message) => {
    expect(messageNombreRefuse(motif, type, devise)).toBe(message);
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
    ['12,9', 'montant', false, '12,9'], // refused text is shown as typed, never as another number
    ['1 500,50', 'montant', false, '1 500,50'],
    ['1e3', 'entier', false, '1e3'],
    ['150.000', 'montant', false, '150 000'],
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

describe('amount fields, by their nature', () => {
  const champ = (moduleId: string, cle: string) => moduleParId(moduleId)!.champs.find((candidat) => candidat.cle === cle);

  it.each([
    ['module1', 'montant_total', '150 000 XOF'],
    ['module1', 'reste_a_payer', '150 000 XOF'],
    ['module5', 'montant', '150 000 XOF'],
    ['module1', 'quantite', null],
    ['module4', 'telephone', null],
  ])('%s.%s shows 150000 as %j in the organisation currency XOF', (moduleId, cle, attendu) => {
    const definition = champ(moduleId, cle);
    expect(texteMontant(definition, 150000, 'XOF')).toBe(attendu);
    expect(deviseChamp(definition, 'XOF')).toBe(attendu === null ? null : 'XOF');
    expect(estChampMontant(definition)).toBe(attendu !== null);
  });

  it('a column without a field holds no money', () => {
    expect(estChampMontant(undefined)).toBe(false);
    expect(texteMontant(undefined, 150000, 'XOF')).toBeNull();
  });
});
