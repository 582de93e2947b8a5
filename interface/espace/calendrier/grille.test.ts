import { describe, expect, it } from 'vitest';
import { decalerJours, grilleMois, jourApresMois, semaineDe, titreMois, titreSemaine } from './grille';

const lundi = (date: string) => {
  const [j, m, a] = date.split('/').map(Number);
  return new Date(a, m - 1, j).getDay() === 1;
};

describe('grilleMois', () => {
  it.each([
    // month, weeks, first cell, last cell, days of the neighbouring months shown
    ['juin 2026, commence un lundi', 2026, 6, 5, '01/06/2026', '05/07/2026', 5],
    ['novembre 2026, commence un dimanche', 2026, 11, 6, '26/10/2026', '06/12/2026', 12],
    ['décembre 2026, finit sur janvier 2027', 2026, 12, 5, '30/11/2026', '03/01/2027', 4],
    ['février 2027, quatre semaines pleines', 2027, 2, 4, '01/02/2027', '28/02/2027', 0],
    ['février 2028, bissextile', 2028, 2, 5, '31/01/2028', '05/03/2028', 6],
  ])('%s', (_cas, annee, mois, semaines, premier, dernier, horsMois) => {
    const grille = grilleMois(annee, mois);
    const jours = grille.flat();
    expect(grille).toHaveLength(semaines);
    expect(grille.every((semaine) => semaine.length === 7 && lundi(semaine[0].date))).toBe(true);
    expect([jours[0].date, jours[jours.length - 1].date]).toEqual([premier, dernier]);
    expect(jours.filter((jour) => jour.horsMois).length).toBe(horsMois);
    // Every day of the month once, in order, inside it.
    const duMois = jours.filter((jour) => !jour.horsMois);
    expect(duMois.map((jour) => jour.jour)).toEqual(Array.from({ length: duMois.length }, (_, i) => i + 1));
    expect(duMois.every((jour) => jour.mois === mois && jour.annee === annee)).toBe(true);
  });

  it('février 2028 holds the 29th, février 2027 does not', () => {
    expect(
      grilleMois(2028, 2)
        .flat()
        .some((jour) => jour.date === '29/02/2028' && !jour.horsMois),
    ).toBe(true);
    expect(
      grilleMois(2027, 2)
        .flat()
        .some((jour) => jour.date === '29/02/2027'),
    ).toBe(false);
  });
});

describe('semaineDe and the week title', () => {
  it.each([
    ['a Wednesday', { annee: 2026, mois: 11, jour: 18 }, '16/11/2026', '22/11/2026', 'Semaine du 16 au 22 novembre 2026'],
    ['a Sunday belongs to the week before it', { annee: 2026, mois: 11, jour: 29 }, '23/11/2026', '29/11/2026', 'Semaine du 23 au 29 novembre 2026'],
    ['a week across two months', { annee: 2026, mois: 11, jour: 30 }, '30/11/2026', '06/12/2026', 'Semaine du 30 novembre au 6 décembre 2026'],
    ['a week across two years', { annee: 2026, mois: 12, jour: 31 }, '28/12/2026', '03/01/2027', 'Semaine du 28 décembre 2026 au 3 janvier 2027'],
    ['the leap day', { annee: 2028, mois: 2, jour: 29 }, '28/02/2028', '05/03/2028', 'Semaine du 28 février au 5 mars 2028'],
  ])('%s', (_cas, jour, debut, fin, titre) => {
    const semaine = semaineDe(jour);
    expect([semaine[0].date, semaine[6].date]).toEqual([debut, fin]);
    expect(semaine.some((j) => j.jour === jour.jour && j.mois === jour.mois)).toBe(true);
    expect(titreSemaine(semaine)).toBe(titre);
  });
});

describe('navigation', () => {
  it.each([
    ['the same day of the next month', { annee: 2026, mois: 12, jour: 13 }, 1, { annee: 2027, mois: 1, jour: 13 }],
    ["a shorter month's last day", { annee: 2026, mois: 1, jour: 31 }, 1, { annee: 2026, mois: 2, jour: 28 }],
    ['the leap day', { annee: 2028, mois: 3, jour: 30 }, -1, { annee: 2028, mois: 2, jour: 29 }],
    ['backwards across the year start', { annee: 2027, mois: 1, jour: 15 }, -1, { annee: 2026, mois: 12, jour: 15 }],
  ])('jourApresMois: %s', (_cas, depart, sens, attendu) => {
    expect(jourApresMois(depart, sens)).toEqual(attendu);
  });

  it('decalerJours crosses months and the leap day', () => {
    expect(decalerJours({ annee: 2028, mois: 2, jour: 26 }, 7)).toEqual({ annee: 2028, mois: 3, jour: 4 });
    expect(decalerJours({ annee: 2027, mois: 3, jour: 1 }, -1)).toEqual({ annee: 2027, mois: 2, jour: 28 });
  });

  it('titreMois writes the month in French, lower case', () => {
    expect([titreMois(2026, 11), titreMois(2026, 8), titreMois(2027, 2)]).toEqual(['novembre 2026', 'août 2026', 'février 2027']);
  });
});
