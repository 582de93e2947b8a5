import { describe, expect, it } from 'vitest';
import { nombrePages, pageBornee } from './pages';
import { pourcentageZoom, tailleCadre, zoomAjuste, zoomMoins, zoomPlus, type ModeAjustement } from './zoom';

const PORTRAIT = { largeur: 794, hauteur: 1123 };
const PAYSAGE = { largeur: 1123, hauteur: 794 };

describe('zoomAjuste', () => {
  it.each<[string, ModeAjustement, number, { largeur: number; hauteur: number }, { largeur: number; hauteur: number }, number]>([
    ['width fit on a stage wider than the sheet stops at 100 %', 'largeur', 0.5, { largeur: 1600, hauteur: 900 }, PORTRAIT, 1],
    ['width fit of a landscape sheet in a 1000 px stage', 'largeur', 1, { largeur: 1000, hauteur: 700 }, PAYSAGE, 0.8727],
    ['width fit in a phone stage', 'largeur', 1, { largeur: 390, hauteur: 600 }, PORTRAIT, 0.466],
    ['page fit is held by the height', 'page', 1, { largeur: 1160, hauteur: 700 }, PORTRAIT, 0.6055],
    ['page fit of a sheet drawn taller than A4', 'page', 1, { largeur: 1160, hauteur: 700 }, { largeur: 794, hauteur: 2246 }, 0.3028],
    ['a stage smaller than 240 px counts as 240 px', 'largeur', 1, { largeur: 100, hauteur: 100 }, PAYSAGE, 0.2137],
    ['never below 20 %', 'page', 1, { largeur: 300, hauteur: 260 }, { largeur: 794, hauteur: 5000 }, 0.2],
    ['a change of 0.004 or less keeps the zoom', 'largeur', 0.8757, { largeur: 1000, hauteur: 700 }, PAYSAGE, 0.8757],
    ['manual mode keeps the zoom', 'manuel', 1.64, { largeur: 300, hauteur: 300 }, PORTRAIT, 1.64],
  ])('%s', (_, mode, actuel, scene, feuille, attendu) => {
    expect(zoomAjuste(mode, actuel, scene, feuille)).toBe(attendu);
  });
});

describe('zoom buttons', () => {
  const presser = (depart: number, bouton: (z: number) => number, fois: number) => Array.from({ length: fois }).reduce<number>((zoom) => bouton(zoom), depart);

  it.each([
    ['"+" from 100 %', 1, zoomPlus, 1, '112 %'],
    ['"+" pressed often stops at 200 %', 1, zoomPlus, 20, '200 %'],
    ['"−" from 100 %', 1, zoomMoins, 1, '88 %'],
    ['"−" pressed often stops at 20 %', 1, zoomMoins, 20, '20 %'],
    ['"−" from a fitted 21 %', 0.2137, zoomMoins, 1, '20 %'],
  ])('%s', (_, depart, bouton, fois, attendu) => {
    expect(pourcentageZoom(presser(depart, bouton, fois))).toBe(attendu);
  });

  it('steps by 0.12 rounded to three decimals', () => {
    expect(zoomPlus(0.8727)).toBe(0.993);
    expect(zoomMoins(0.8727)).toBe(0.753);
  });
});

describe('pages and frame', () => {
  it.each([
    [0, 'portrait', 1],
    [16, 'portrait', 1],
    [17, 'portrait', 2],
    [40, 'portrait', 3],
    [40, 'landscape', 4],
    [10, 'landscape', 1],
  ] as const)('%i rows in %s make %i pages', (lignes, orientation, pages) => {
    expect(nombrePages(lignes, orientation)).toBe(pages);
  });

  it('holds the page index within the document', () => {
    expect([pageBornee(5, 3), pageBornee(-1, 3), pageBornee(1, 3)]).toEqual([2, 0, 1]);
  });

  it('sizes the frame to the scaled sheet, rounded up', () => {
    expect(tailleCadre(0.8727, PAYSAGE)).toEqual({ largeur: 981, hauteur: 693 });
  });
});
