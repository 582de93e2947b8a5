// Which automatic backups to remove once a new one is written.
//
// The rule, over the names of the form "VELMOR-auto-YYYY-MM-DD_HH-MM-SS.json" found in the folder (every
// other file is left alone, as is a name whose date does not exist):
//   - keep the newest file of each of the 7 most recent calendar days that have a file;
//   - keep the newest file of each of the 4 most recent ISO weeks (Monday to Sunday) that have a file;
//   - a file may be kept by both rules; every other automatic backup is removed.
// Days and weeks "that have a file" rather than the last 7 days of the calendar: after a fortnight away the
// owner still finds seven daily backups, not an empty folder. The newest file is always kept, so a backup
// just written is never the one removed.

import { lireNomAuto } from './nomFichier';

export const JOURS_GARDES = 7;
export const SEMAINES_GARDEES = 4;

/** The names among `noms` that the rotation removes, newest first. */
export function nomsASupprimer(noms: readonly string[]): string[] {
  // The names sort in time order as text: newest first.
  const sauvegardes = [...new Set(noms)].flatMap((nom) => lireNomAuto(nom) ?? []).sort((a, b) => (a.nom < b.nom ? 1 : a.nom > b.nom ? -1 : 0));
  const jours = new Set<string>();
  const semaines = new Set<string>();
  const retires: string[] = [];
  for (const { nom, jour, semaine } of sauvegardes) {
    let garde = false;
    // Going from the newest, the first file met of a day (or a week) is its newest.
    if (!jours.has(jour) && jours.size < JOURS_GARDES) {
      jours.add(jour);
      garde = true;
    }
    if (!semaines.has(semaine) && semaines.size < SEMAINES_GARDEES) {
      semaines.add(semaine);
      garde = true;
    }
    if (!garde) retires.push(nom);
  }
  return retires;
}
