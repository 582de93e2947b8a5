// The count under the module's name and the caption under the indicators: what each counts, said where
// they differ (examples mixed with real records).

import { describe, expect, it } from 'vitest';
import { texteIndicateursHorsExemples, texteNombreElements } from './textes';

describe('count of listed records', () => {
  it.each([
    [0, 0, false, '0 élément'],
    [1, 0, false, '1 élément'],
    [2, 0, true, '2 éléments · Lecture seule'],
    [1, 1, false, '1 élément (exemples)'],
    [3, 3, true, '3 éléments (exemples) · Lecture seule'],
    [5, 3, false, '5 éléments · dont 3 exemples'],
    [4, 1, true, '4 éléments · dont 1 exemple · Lecture seule'],
  ])('%i listed with %i examples (reader: %s) reads %j', (nombre, exemples, lectureSeule, texte) => {
    expect(texteNombreElements(nombre, exemples, lectureSeule)).toBe(texte);
  });
});

describe('caption under the indicators', () => {
  it.each([
    [5, 3, 'Indicateurs calculés hors exemples (3 exemples listés).'],
    [4, 1, 'Indicateurs calculés hors exemples (1 exemple listé).'],
    [3, 3, ''], // only examples: the indicators count them
    [3, 0, ''],
    [0, 0, ''],
  ])('%i listed with %i examples gives %j', (nombre, exemples, texte) => {
    expect(texteIndicateursHorsExemples(nombre, exemples)).toBe(texte);
  });
});
