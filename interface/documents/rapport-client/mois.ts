// The month a report covers, and the calendar arithmetic the gathering needs. Business dates are stored
// as JJ/MM/AAAA text; they are turned into day numbers (days since 1970-01-01) so that "inside the month"
// and "days of a campaign inside the month" are plain comparisons of integers.

/** A calendar month: `mois` from 1 (January) to 12. */
export interface MoisRapport {
  annee: number;
  mois: number;
}

export const NOMS_MOIS = ['Janvier', 'Février', 'Mars', 'Avril', 'Mai', 'Juin', 'Juillet', 'Août', 'Septembre', 'Octobre', 'Novembre', 'Décembre'] as const;

const MS_JOUR = 86_400_000;

/** "Novembre 2026". */
export function libelleMois({ annee, mois }: MoisRapport): string {
  return `${NOMS_MOIS[mois - 1]} ${annee}`;
}

/** "2026-11": sorts as the calendar does; used in file names and references. */
export function cleMois({ annee, mois }: MoisRapport): string {
  return `${annee}-${String(mois).padStart(2, '0')}`;
}

const DATE_STOCKEE = /^(\d{2})\/(\d{2})\/(\d{4})$/;

/**
 * The day number of a stored JJ/MM/AAAA date; null for an empty, malformed or impossible date (the same
 * dates the form refuses: 31/04, 29/02 outside leap years, years outside 1900–2100). A report reads tens
 * of thousands of dates, hence this direct reading rather than the form's checker with its messages.
 */
export function jourDeDate(texte: unknown): number | null {
  if (typeof texte !== 'string') return null;
  const parties = DATE_STOCKEE.exec(texte.trim());
  if (!parties) return null;
  const jour = Number(parties[1]);
  const mois = Number(parties[2]);
  const annee = Number(parties[3]);
  if (annee < 1900 || annee > 2100 || mois < 1 || mois > 12 || jour < 1) return null;
  const numero = Date.UTC(annee, mois - 1, jour) / MS_JOUR;
  // Past the month's end, the calendar moves into the next month: such a date does not exist.
  return new Date(numero * MS_JOUR).getUTCDate() === jour ? numero : null;
}

/** First and last day numbers of the month, both inside it. */
export function bornesMois({ annee, mois }: MoisRapport): { premier: number; dernier: number } {
  return { premier: Date.UTC(annee, mois - 1, 1) / MS_JOUR, dernier: Date.UTC(annee, mois, 0) / MS_JOUR };
}

/** Number of days of the period [debut, fin] (both included) that fall inside the month; 0 when none. */
export function joursDansMois(debut: number, fin: number, mois: MoisRapport): number {
  const { premier, dernier } = bornesMois(mois);
  return Math.max(0, Math.min(fin, dernier) - Math.max(debut, premier) + 1);
}

/** The local month of an instant. */
export function moisDe(date: Date): MoisRapport {
  return { annee: date.getFullYear(), mois: date.getMonth() + 1 };
}

/** JJ/MM/AAAA of a day number. */
export function dateDeJour(jour: number): string {
  const date = new Date(jour * MS_JOUR);
  const deux = (n: number) => String(n).padStart(2, '0');
  return `${deux(date.getUTCDate())}/${deux(date.getUTCMonth() + 1)}/${date.getUTCFullYear()}`;
}
