// The name of an automatic backup: "VELMOR-auto-YYYY-MM-DD_HH-MM-SS.json", in the computer's local time (the
// owner reads these names in a file manager). The names sort in time order as plain text, and the date
// they carry is all the rotation needs: no file date is ever read.

export const MOTIF_NOM_AUTO = /^VELMOR-auto-(\d{4})-(\d{2})-(\d{2})_(\d{2})-(\d{2})-(\d{2})\.json$/;

const deux = (nombre: number) => String(nombre).padStart(2, '0');

/** The name of a backup made at `instant`. */
export function nomFichierAuto(instant: Date): string {
  const jour = `${String(instant.getFullYear()).padStart(4, '0')}-${deux(instant.getMonth() + 1)}-${deux(instant.getDate())}`;
  const heure = `${deux(instant.getHours())}-${deux(instant.getMinutes())}-${deux(instant.getSeconds())}`;
  return `VELMOR-auto-${jour}_${heure}.json`;
}

/** What the rotation reads from a name: its calendar day and its ISO week. */
export interface NomAuto {
  nom: string;
  /** "2026-11-20" */
  jour: string;
  /** "2026-W47": the ISO 8601 week (weeks start on Monday; week 1 holds the year's first Thursday). */
  semaine: string;
}

/**
 * The day and week of an automatic backup's name, or null for any other name, including one whose date
 * or time does not exist (a 31st of April, 25 o'clock): a file the application did not write is never
 * counted, and so never removed.
 */
export function lireNomAuto(nom: string): NomAuto | null {
  const morceaux = MOTIF_NOM_AUTO.exec(nom);
  if (!morceaux) return null;
  const [annee, mois, jour, heures, minutes, secondes] = morceaux.slice(1).map(Number);
  const date = new Date(Date.UTC(annee, mois - 1, jour));
  if (date.getUTCFullYear() !== annee || date.getUTCMonth() !== mois - 1 || date.getUTCDate() !== jour) return null;
  if (heures > 23 || minutes > 59 || secondes > 59) return null;
  return { nom, jour: `${morceaux[1]}-${morceaux[2]}-${morceaux[3]}`, semaine: semaineIso(date) };
}

/** The ISO week of a calendar date given at 00:00 UTC: "2027-W53" style. */
function semaineIso(date: Date): string {
  // The Thursday of the same week decides the week's year and number.
  const jeudi = new Date(date);
  const rangJour = (date.getUTCDay() + 6) % 7; // Monday 0 … Sunday 6
  jeudi.setUTCDate(date.getUTCDate() - rangJour + 3);
  const anneeIso = jeudi.getUTCFullYear();
  const premierJanvier = Date.UTC(anneeIso, 0, 1);
  const numero = 1 + Math.floor((jeudi.getTime() - premierJanvier) / (7 * 86_400_000));
  return `${anneeIso}-W${deux(numero)}`;
}
