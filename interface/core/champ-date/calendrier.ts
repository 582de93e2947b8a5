// The calendar panel of the date field as data: month names, year bounds, the day grid of a month, where
// its keys move the day, the segment of the typed date under the caret, and where the panel goes so that
// it stays inside the window.

export const NOMS_MOIS = ['Janvier', 'Février', 'Mars', 'Avril', 'Mai', 'Juin', 'Juillet', 'Août', 'Septembre', 'Octobre', 'Novembre', 'Décembre'] as const;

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

/**
 * The day the calendar's keyboard stands on (the one day of the grid reached by Tab). Its month is the
 * month shown: moving the day past the month's edge shows the next or previous month.
 */
export interface JourCalendrier extends MoisAffiche {
  /** 1 to the month's length. */
  jour: number;
}

export function joursDansMois({ annee, mois }: MoisAffiche): number {
  return new Date(annee, mois, 0).getDate();
}

/** The same day in another month, or that month's last day when it is shorter (31 January → 28 February). */
export function jourDansMois(mois: MoisAffiche, jour: number): JourCalendrier {
  return { ...mois, jour: Math.min(jour, joursDansMois(mois)) };
}

/**
 * The day a calendar opens on: the value's day when it is a valid JJ/MM/AAAA date, else today; its year
 * brought within the years the calendar offers.
 */
export function jourInitial(valeur: unknown, aujourdhui: Date, valide: boolean): JourCalendrier {
  const parties = /^(\d{2})\/(\d{2})\/(\d{4})$/.exec(String(valeur ?? '').trim());
  if (valide && parties) return jourDansMois({ annee: bornerAnnee(Number(parties[3])), mois: Number(parties[2]) }, Number(parties[1]));
  return jourDansMois({ annee: bornerAnnee(aujourdhui.getFullYear()), mois: aujourdhui.getMonth() + 1 }, aujourdhui.getDate());
}

/** `nombre` days later (earlier when negative); the same day when that leaves the years offered. */
function decalerJours(jour: JourCalendrier, nombre: number): JourCalendrier {
  const date = new Date(jour.annee, jour.mois - 1, jour.jour + nombre);
  const annee = date.getFullYear();
  if (annee < ANNEE_MIN || annee > ANNEE_MAX) return jour;
  return { annee, mois: date.getMonth() + 1, jour: date.getDate() };
}

/** `nombre` months later (earlier when negative), on the same day or the month's last; bounded like the year list. */
function decalerMois(jour: JourCalendrier, nombre: number): JourCalendrier {
  const rang = jour.annee * 12 + (jour.mois - 1) + nombre;
  const annee = Math.floor(rang / 12);
  if (annee < ANNEE_MIN || annee > ANNEE_MAX) return jour;
  return jourDansMois({ annee, mois: (rang % 12) + 1 }, jour.jour);
}

/** Monday 0 … Sunday 6. */
function rangDansSemaine({ annee, mois, jour }: JourCalendrier): number {
  return (new Date(annee, mois - 1, jour).getDay() + 6) % 7;
}

/**
 * Where a key pressed on the day grid takes the keyboard's day: arrows a day or a week, Page Up / Page
 * Down a month (a year with Shift), Home / End the week's Monday / Sunday, each crossing into the
 * neighbouring month when it has to. null for a key the grid leaves alone (Enter and Space pick the day
 * as any button press does, Tab leaves the grid).
 */
export function jourApresTouche(jour: JourCalendrier, touche: string, majuscule: boolean): JourCalendrier | null {
  switch (touche) {
    case 'ArrowLeft':
      return decalerJours(jour, -1);
    case 'ArrowRight':
      return decalerJours(jour, 1);
    case 'ArrowUp':
      return decalerJours(jour, -7);
    case 'ArrowDown':
      return decalerJours(jour, 7);
    case 'PageUp':
      return decalerMois(jour, majuscule ? -12 : -1);
    case 'PageDown':
      return decalerMois(jour, majuscule ? 12 : 1);
    case 'Home':
      return decalerJours(jour, -rangDansSemaine(jour));
    case 'End':
      return decalerJours(jour, 6 - rangDansSemaine(jour));
    default:
      return null;
  }
}

/**
 * The cells of a month, weeks starting on Monday: empty cells (null) before the 1st, then the days.
 */
export function grilleMois({ annee, mois }: MoisAffiche): (number | null)[] {
  const premier = new Date(annee, mois - 1, 1);
  // Date counts Sunday as 0; Monday-first weeks need (weekday + 6) mod 7 blanks.
  const decalage = (premier.getDay() + 6) % 7;
  return [...Array<null>(decalage).fill(null), ...Array.from({ length: joursDansMois({ annee, mois }) }, (_, i) => i + 1)];
}

/** The cells of a month cut into weeks, the last one filled up with empty cells. */
export function semainesMois(mois: MoisAffiche): (number | null)[][] {
  const cases = grilleMois(mois);
  const semaines: (number | null)[][] = [];
  for (let debut = 0; debut < cases.length; debut += 7) {
    const semaine = cases.slice(debut, debut + 7);
    semaines.push([...semaine, ...Array<null>(7 - semaine.length).fill(null)]);
  }
  return semaines;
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
