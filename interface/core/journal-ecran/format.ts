// What the journal screen shows of an entry and of a chain check.

import type { ResultatVerification } from '../journal/types';

/** Entries listed on the screen, newest first. */
export const NOMBRE_ENTREES_AFFICHEES = 80;

/** `2026-11-20T08:15:30.123Z` reads `2026-11-20 08:15:30`. */
export function horodatageAffiche(horodatage: unknown): string {
  return String(horodatage ?? '')
    .replace('T', ' ')
    .slice(0, 19);
}

/** The first 12 characters of the entry's hash: enough to compare two entries by eye. */
export function empreinteCourte(hash: unknown): string {
  return String(hash ?? '').slice(0, 12);
}

export function texteVerification(resultat: ResultatVerification): string {
  return resultat.intact ? `Chaîne SHA-256 intacte (${resultat.total} entrées).` : `Anomalie détectée à l'index ${resultat.anomalieIndex ?? 0}.`;
}

export const MESSAGE_LECTURE_JOURNAL_IMPOSSIBLE = 'Lecture du journal impossible.';
export const MESSAGE_VERIFICATION_IMPOSSIBLE = 'Vérification du journal impossible.';
