// Business dates: JJ/MM/AAAA text everywhere (records, screen, CSV, print); AAAA-MM-JJ only to talk to
// the native date picker and to sort.

export interface ValidationDate {
  valide: boolean;
  /** AAAA-MM-JJ, only for a valid complete date. */
  iso?: string;
  /** The French message shown under the field, only when invalid. */
  erreur?: string;
}

export const MESSAGES_DATE = {
  format: 'Format attendu : JJ/MM/AAAA (ex. 20/11/2026).',
  mois: 'Le mois doit être compris entre 01 et 12.',
  annee: "L'année doit être comprise entre 1900 et 2100.",
  jour: 'Le jour doit être compris entre 01 et 31.',
  obligatoire: 'La date est obligatoire (format JJ/MM/AAAA).',
  inexistante: (date: string) => `La date ${date} n'existe pas dans le calendrier.`,
} as const;

const DATE_FR = /^(\d{2})\/(\d{2})\/(\d{4})$/;
const DEBUT_ISO = /^(\d{4})-(\d{2})-(\d{2})/;

function estBissextile(annee: number): boolean {
  return (annee % 4 === 0 && annee % 100 !== 0) || annee % 400 === 0;
}

function joursDuMois(mois: number, annee: number): number {
  if (mois === 2) return estBissextile(annee) ? 29 : 28;
  return [4, 6, 9, 11].includes(mois) ? 30 : 31;
}

function echec(erreur: string): ValidationDate {
  return { valide: false, erreur };
}

/** Strict check of a complete JJ/MM/AAAA date (Gregorian calendar, years 1900 to 2100). */
export function validerDateFr(texte: unknown): ValidationDate {
  const rogne = String(texte ?? '').trim();
  const parties = DATE_FR.exec(rogne);
  if (!parties) return echec(MESSAGES_DATE.format);
  const [, jj, mm, aaaa] = parties;
  const jour = Number(jj);
  const mois = Number(mm);
  const annee = Number(aaaa);
  if (mois < 1 || mois > 12) return echec(MESSAGES_DATE.mois);
  if (annee < 1900 || annee > 2100) return echec(MESSAGES_DATE.annee);
  if (jour < 1 || jour > joursDuMois(mois, annee)) return echec(MESSAGES_DATE.inexistante(rogne));
  return { valide: true, iso: `${aaaa}-${mm}-${jj}` };
}

/**
 * Progressive check while a date is typed: an incomplete date is not an error, but an impossible day or
 * month is reported as soon as its digits are there. Never gives `iso`.
 */
export function validerDateSaisie(texte: unknown, obligatoire: boolean): ValidationDate {
  const rogne = String(texte ?? '').trim();
  if (rogne === '') return obligatoire ? echec(MESSAGES_DATE.obligatoire) : { valide: true };
  const chiffres = rogne.replace(/\D/g, '');
  if (chiffres.length >= 2) {
    const jour = Number(chiffres.slice(0, 2));
    if (jour < 1 || jour > 31) return echec(MESSAGES_DATE.jour);
  }
  if (chiffres.length >= 4) {
    const mois = Number(chiffres.slice(2, 4));
    if (mois < 1 || mois > 12) return echec(MESSAGES_DATE.mois);
  }
  if (rogne.length === 10) {
    const { valide, erreur } = validerDateFr(rogne);
    return valide ? { valide } : { valide, erreur };
  }
  return { valide: true };
}

/** "AAAA-MM-JJ…" becomes "JJ/MM/AAAA" (anything after the date is dropped); other text is returned as is. */
export function isoVersDateFr(texte: unknown): string {
  const brut = String(texte ?? '');
  const parties = DEBUT_ISO.exec(brut.trim());
  if (!parties) return brut;
  const [, aaaa, mm, jj] = parties;
  return `${jj}/${mm}/${aaaa}`;
}

/** Typing mask of a date field: digits only, slashes inserted; a pasted ISO date is converted. */
export function masquerDateSaisie(texte: unknown): string {
  const brut = String(texte ?? '');
  if (DEBUT_ISO.test(brut.trim())) return isoVersDateFr(brut);
  const chiffres = brut.replace(/\D/g, '').slice(0, 8);
  if (chiffres.length <= 2) return chiffres;
  if (chiffres.length <= 4) return `${chiffres.slice(0, 2)}/${chiffres.slice(2)}`;
  return `${chiffres.slice(0, 2)}/${chiffres.slice(2, 4)}/${chiffres.slice(4)}`;
}

/** The device's local calendar date as JJ/MM/AAAA. */
export function dateDuJour(maintenant: Date = new Date()): string {
  const jj = String(maintenant.getDate()).padStart(2, '0');
  const mm = String(maintenant.getMonth() + 1).padStart(2, '0');
  return `${jj}/${mm}/${String(maintenant.getFullYear()).padStart(4, '0')}`;
}
