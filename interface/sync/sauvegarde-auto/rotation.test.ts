import { describe, expect, it } from 'vitest';
import { lireNomAuto, nomFichierAuto } from './nomFichier';
import { nomsASupprimer } from './rotation';

const nom = (jourHeure: string) => `VELMOR-auto-${jourHeure}.json`;

describe('automatic backup names', () => {
  it('carry the local date and time, and sort in time order as text', () => {
    expect(nomFichierAuto(new Date(2026, 10, 5, 8, 3, 9))).toBe('VELMOR-auto-2026-11-05_08-03-09.json');
    expect(nomFichierAuto(new Date(2026, 11, 31, 23, 59, 59)) > nomFichierAuto(new Date(2026, 11, 31, 23, 59, 58))).toBe(true);
  });

  it.each([
    ['VELMOR-auto-2026-11-20_08-15-30.json', '2026-11-20', '2026-W47'],
    // ISO weeks across the year's edge: the week belongs to the year of its Thursday.
    ['VELMOR-auto-2027-01-01_00-00-00.json', '2027-01-01', '2026-W53'],
    ['VELMOR-auto-2025-12-29_12-00-00.json', '2025-12-29', '2026-W01'],
    ['VELMOR-auto-2028-02-29_12-00-00.json', '2028-02-29', '2028-W09'],
    ['VELMOR-auto-2026-02-29_12-00-00.json', null, null],
    ['VELMOR-auto-2026-04-31_12-00-00.json', null, null],
    ['VELMOR-auto-2026-11-20_24-00-00.json', null, null],
    ['VELMOR-auto-2026-11-20_08-15-30.json.tmp', null, null],
    ['velmor-auto-2026-11-20_08-15-30.json', null, null],
    ['scp-sauvegarde-1765480224123.velmor.json', null, null],
  ])('%s is day %s, week %s', (texte, jour, semaine) => {
    const lu = lireNomAuto(texte);
    expect(lu && [lu.jour, lu.semaine]).toEqual(jour === null ? null : [jour, semaine]);
  });
});

describe('rotation: newest file of each of the last 7 days and of the last 4 ISO weeks that have one', () => {
  const cas: { cas: string; noms: string[]; retires: string[] }[] = [
    { cas: 'an empty folder', noms: [], retires: [] },
    {
      cas: 'three files of one day keep the newest only',
      noms: [nom('2026-11-20_09-00-00'), nom('2026-11-20_18-30-00'), nom('2026-11-20_12-00-00')],
      retires: [nom('2026-11-20_12-00-00'), nom('2026-11-20_09-00-00')],
    },
    {
      cas: 'seven days in a row are all kept',
      noms: ['14', '15', '16', '17', '18', '19', '20'].map((j) => nom(`2026-11-${j}_10-00-00`)),
      retires: [],
    },
    {
      // Mon 9 … Mon 16 November: the eighth newest day (Mon 9) is in week 46, whose newest file is Sun 15.
      cas: 'the eighth day goes when a newer file holds its week',
      noms: ['09', '10', '11', '12', '13', '14', '15', '16'].map((j) => nom(`2026-11-${j}_10-00-00`)),
      retires: [nom('2026-11-09_10-00-00')],
    },
    {
      cas: 'days without a file do not count: after two weeks away seven daily files remain',
      noms: ['26', '27', '28', '29', '30', '31'].map((j) => nom(`2026-10-${j}_10-00-00`)).concat(nom('2026-11-01_10-00-00'), nom('2026-11-16_10-00-00')),
      // Weeks 44 (26 Oct – 1 Nov) and 47 (16 Nov): the 26th is the eighth day, and week 44 keeps 1 Nov.
      retires: [nom('2026-10-26_10-00-00')],
    },
    {
      cas: 'beyond the seven days, one file per week for four weeks',
      noms: [
        ...['16', '17', '18', '19', '20', '21', '22'].map((j) => nom(`2026-11-${j}_10-00-00`)), // week 47: seven days
        nom('2026-10-07_10-00-00'), // week 41, newest of it: kept
        nom('2026-10-05_10-00-00'), // week 41: removed
        nom('2026-10-14_10-00-00'), // week 42: kept
        nom('2026-10-21_10-00-00'), // week 43: kept, the fourth week with week 47
        nom('2026-09-28_10-00-00'), // week 40: fifth week, removed
      ],
      retires: [nom('2026-10-05_10-00-00'), nom('2026-09-28_10-00-00')],
    },
    {
      cas: 'a week kept by the weekly rule is its newest file, even where the daily rule kept another day',
      noms: [
        ...['16', '17', '18', '19', '20', '21', '22'].map((j) => nom(`2026-11-${j}_10-00-00`)), // week 47, 7 days
        nom('2026-11-13_08-00-00'), // week 46, newest: kept by the week
        nom('2026-11-12_08-00-00'), // week 46: removed
        nom('2026-11-05_08-00-00'), // week 45: kept
        nom('2026-10-30_08-00-00'), // week 44: kept
        nom('2026-10-23_08-00-00'), // week 43: fifth week, removed
      ],
      retires: [nom('2026-11-12_08-00-00'), nom('2026-10-23_08-00-00')],
    },
    {
      cas: 'the year edge: 31 Dec 2026 and 1 Jan 2027 share week 2026-W53',
      noms: [
        nom('2026-12-31_10-00-00'),
        nom('2027-01-01_10-00-00'),
        nom('2026-12-20_10-00-00'),
        nom('2026-12-13_10-00-00'),
        nom('2026-12-06_10-00-00'),
        nom('2026-11-29_10-00-00'),
        nom('2026-11-22_10-00-00'),
        nom('2026-11-15_10-00-00'),
      ],
      // 8 distinct days; the oldest day (15 Nov, week 46) is neither in the 7 days nor in the 4 weeks
      // (53, 51, 50, 49).
      retires: [nom('2026-11-15_10-00-00')],
    },
    {
      cas: 'other files, impossible dates and duplicates are never removed',
      noms: ['notes.txt', 'scp-sauvegarde-1765480224123.velmor.json', nom('2026-02-30_10-00-00'), nom('2026-11-20_10-00-00'), nom('2026-11-20_10-00-00')],
      retires: [],
    },
  ];

  it.each(cas)('$cas', ({ noms, retires }) => {
    expect(nomsASupprimer(noms)).toEqual(retires);
  });
});
