// The calendar panel of the date field as data: month names, year bounds, the day grid of a month, the
// segment of the typed date under the caret, and where the panel goes so that it stays inside the window.

export const NOMS_MOIS = [
  'Janvier', 'Février', 'Mars', 'Avril', 'Mai', 'Juin',
  'Juillet', 'Août', 'Septembre', 'Octobre', 'Novembre', 'Décembre',
] as const;

export const JOURS_SEMAINE = ['Lu', 'Ma', 'Me', 'Je', 'Ve', 'Sa', 'Di'] as const;

export const ANNEE_MIN = 1920;
export const ANNEE_MAX = 2050;

/** Two taps this close together select a segment, like a double-click. */
export const DELAI_DOUBLE_TAPE_MS = 320;

export interface MoisAffiche {
  annee: number;
  /** 1 to 12. */
  mois: number;
}

export function bornerAnnee(annee: number): number {
  return Math.min(ANNEE_MAX, Math.max(ANNEE_MIN, annee));
}

/** The month a date opens on: that of `valeur` when it is a valid JJ/MM/AAAA date, else today's. */
export function moisInitial(valeur: unknown, aujourdhui: Date, valide: boolean): MoisAffiche {
  const parties = /^(\d{2})\/(\d{2})\/(\d{4})$/.exec(String(valeur ?? '').trim());
  if (valide && parties) return { annee: bornerAnnee(Number(parties[3])), mois: Number(parties[2]) };
  return { annee: bornerAnnee(aujourdhui.getFullYear()), mois: aujourdhui.getMonth() + 1 };
}

/**
 * The cells of a month, weeks starting on Monday: empty cells (null) before the 1st, then the days.
 */
export function grilleMois({ annee, mois }: MoisAffiche): (number | null)[] {
  const premier = new Date(annee, mois - 1, 1);
  // Date counts Sunday as 0; Monday-first weeks need (weekday + 6) mod 7 blanks.
  const decalage = (premier.getDay() + 6) % 7;
  const jours = new Date(annee, mois, 0).getDate();
  return [...Array<null>(decalage).fill(null), ...Array.from({ length: jours }, (_, i) => i + 1)];
}

/** JJ/MM/AAAA of a day of the shown month. */
export function dateDuCalendrier({ annee, mois }: MoisAffiche, jour: number): string {
  return `${String(jour).padStart(2, '0')}/${String(mois).padStart(2, '0')}/${String(annee).padStart(4, '0')}`;
}

/** The segment to select for a caret position: day 0–2, month 3–5, year 6–10. */
export function segmentSousCurseur(position: number): [number, number] {
  if (position <= 2) return [0, 2];
  if (position <= 5) return [3, 5];
  return [6, 10];
}

/** Space kept between the calendar panel and the window's edges, in pixels. */
export const MARGE_FENETRE_PX = 8;

/**
 * How far to move the calendar panel sideways from where its field puts it (`gauche`, in window
 * coordinates) so that all of its `largeur` lies inside a window `largeurFenetre` wide: negative to the
 * left, positive to the right, 0 when it already fits. A panel wider than the window keeps its left edge
 * in sight.
 */
export function decalageDansFenetre(gauche: number, largeur: number, largeurFenetre: number, marge = MARGE_FENETRE_PX): number {
  const plusADroite = largeurFenetre - marge - largeur;
  return Math.max(marge, Math.min(gauche, plusADroite)) - gauche;
}
