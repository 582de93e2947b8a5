// The days the post calendar shows, as data: the weeks of a month (Monday first, with the days of the
// neighbouring months that complete its first and last weeks), the week of a day, moving by month or by
// week, and the French titles of both. Days are calendar days of the window's time zone, written
// JJ/MM/AAAA as the records write them.

import { dateDuCalendrier, grilleMois as casesDuMois, jourDansMois, joursDansMois, NOMS_MOIS, type JourCalendrier } from '../../core';

export type { JourCalendrier };

/** One cell of the grid. */
export interface JourGrille extends JourCalendrier {
  /** JJ/MM/AAAA, the form in which records hold their date. */
  date: string;
  /** The day belongs to the previous or the next month: drawn apart, still usable. */
  horsMois: boolean;
}

function jourGrille(annee: number, mois: number, jour: number, horsMois: boolean): JourGrille {
  return { annee, mois, jour, horsMois, date: dateDuCalendrier({ annee, mois }, jour) };
}

/** The calendar day `nombre` days after `jour` (before it when negative). */
export function decalerJours(jour: JourCalendrier, nombre: number): JourCalendrier {
  const date = new Date(jour.annee, jour.mois - 1, jour.jour + nombre);
  return { annee: date.getFullYear(), mois: date.getMonth() + 1, jour: date.getDate() };
}

/**
 * The weeks of month `mois` (1 to 12) of `annee`, Monday first: the days of the previous month before
 * the 1st and of the next month after the last day fill the first and last weeks, marked outside.
 */
export function grilleMois(annee: number, mois: number): JourGrille[][] {
  // The date field's calendar already knows where a month's 1st falls in a Monday-first week.
  const avant = casesDuMois({ annee, mois }).indexOf(1);
  const premier = decalerJours({ annee, mois, jour: 1 }, -avant);
  const nombre = Math.ceil((avant + joursDansMois({ annee, mois })) / 7) * 7;
  const semaines: JourGrille[][] = [];
  for (let rang = 0; rang < nombre; rang++) {
    const jour = decalerJours(premier, rang);
    if (rang % 7 === 0) semaines.push([]);
    semaines[semaines.length - 1].push(jourGrille(jour.annee, jour.mois, jour.jour, jour.mois !== mois));
  }
  return semaines;
}

/** The Monday-to-Sunday week holding `jour`; no day of it is outside (a week has no month). */
export function semaineDe(jour: JourCalendrier): JourGrille[] {
  const lundi = decalerJours(jour, -((new Date(jour.annee, jour.mois - 1, jour.jour).getDay() + 6) % 7));
  return Array.from({ length: 7 }, (_, rang) => {
    const d = decalerJours(lundi, rang);
    return jourGrille(d.annee, d.mois, d.jour, false);
  });
}

/** The calendar day of a clock reading. */
export function jourDe(instant: Date): JourCalendrier {
  return { annee: instant.getFullYear(), mois: instant.getMonth() + 1, jour: instant.getDate() };
}

/** The day a JJ/MM/AAAA text names, or null when it is not that form. */
export function jourDeDate(date: string): JourCalendrier | null {
  const parties = /^(\d{2})\/(\d{2})\/(\d{4})$/.exec(date);
  return parties ? { annee: Number(parties[3]), mois: Number(parties[2]), jour: Number(parties[1]) } : null;
}

/**
 * The day shown after moving `nombre` months from `jour`: the same day of that month, or its last day
 * when the month is shorter (31 January → 28 February), so that the week view opens where the month was.
 */
export function jourApresMois(jour: JourCalendrier, nombre: number): JourCalendrier {
  const rang = jour.annee * 12 + (jour.mois - 1) + nombre;
  return jourDansMois({ annee: Math.floor(rang / 12), mois: (rang % 12) + 1 }, jour.jour);
}

const nomMois = (mois: number) => NOMS_MOIS[mois - 1].toLowerCase();

/** "novembre 2026". */
export function titreMois(annee: number, mois: number): string {
  return `${nomMois(mois)} ${annee}`;
}

/**
 * "Semaine du 16 au 22 novembre 2026"; a week across two months or two years names both
 * ("Semaine du 30 novembre au 6 décembre 2026", "Semaine du 28 décembre 2026 au 3 janvier 2027").
 */
export function titreSemaine(semaine: readonly JourGrille[]): string {
  const [debut, fin] = [semaine[0], semaine[semaine.length - 1]];
  const apresDebut = debut.annee !== fin.annee ? ` ${nomMois(debut.mois)} ${debut.annee}` : debut.mois !== fin.mois ? ` ${nomMois(debut.mois)}` : '';
  return `Semaine du ${debut.jour}${apresDebut} au ${fin.jour} ${nomMois(fin.mois)} ${fin.annee}`;
}

export const JOURS_LONGS = ['lundi', 'mardi', 'mercredi', 'jeudi', 'vendredi', 'samedi', 'dimanche'] as const;

/** "lundi 16 novembre" (the week list's day headings). */
export function nomJour(jour: JourCalendrier): string {
  const rang = (new Date(jour.annee, jour.mois - 1, jour.jour).getDay() + 6) % 7;
  return `${JOURS_LONGS[rang]} ${jour.jour} ${nomMois(jour.mois)}`;
}
