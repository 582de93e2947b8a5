// Marking of an evaluation and the rules of a stored result: best mark kept, pass dates and certificate
// number set once, never taken back by a later, lower attempt. Pure: the clock is passed in.

import { dateDuJour } from '../core';
import type { Question } from './questions';

/** Pass mark out of 20. */
export const SEUIL_REUSSITE = 14;
export const POINTS_PAR_QUESTION = 4;
export const NOMBRE_QUESTIONS = 5;
/** Product abbreviation carried by title numbers. */
export const ABREVIATION_PRODUIT = 'SCP';

export const MESSAGE_QUIZ_INCOMPLET = `Répondez à l'ensemble des ${NOMBRE_QUESTIONS} questions avant de valider votre évaluation.`;

export type EtatFormation = 'reussi' | 'en_cours';

/** One learner's result for one module, as stored in the `formation` table. */
export interface ResultatFormation {
  /** Learner + "::" + module id. */
  id: string;
  apprenant_id: string;
  module_id: string;
  etat: EtatFormation;
  /** Best mark so far, 0–20. */
  note: number;
  /** JJ/MM/AAAA, set at the first pass. */
  date_reussite?: string;
  date_delivrance?: string;
  /** Certificate number, made at the first submission. */
  reference: string;
}

export const estReussi = (note: number | undefined): boolean => note !== undefined && note >= SEUIL_REUSSITE;

export const idResultat = (apprenant: string, moduleId: string): string => `${apprenant}::${moduleId}`;

/** The last four decimal digits of an instant in milliseconds, zero-padded (…0042 gives "0042"). */
function quatreDerniersChiffres(ms: number): string {
  return String(Math.trunc(Math.abs(ms)))
    .slice(-4)
    .padStart(4, '0');
}

export function referenceCertificat(moduleId: string, ms: number): string {
  return `CERT-${ABREVIATION_PRODUIT}-${moduleId.toUpperCase()}-${quatreDerniersChiffres(ms)}`;
}

export function referenceDiplome(ms: number): string {
  return `DIPL-${ABREVIATION_PRODUIT}-${quatreDerniersChiffres(ms)}`;
}

/** Answers chosen so far, by question position; `undefined` where none is chosen. */
export type Reponses = readonly (number | undefined)[];

export type Correction = { complet: false } | { complet: true; bonnes: number; note: number };

/** Refuses an incomplete quiz; otherwise counts the right answers, 4 points each. */
export function corriger(questions: readonly Question[], reponses: Reponses): Correction {
  if (questions.some((_, position) => reponses[position] === undefined)) return { complet: false };
  const bonnes = questions.filter((question, position) => reponses[position] === question.bonneIndex).length;
  return { complet: true, bonnes, note: bonnes * POINTS_PAR_QUESTION };
}

const texteNonVide = (valeur: unknown): valeur is string => typeof valeur === 'string' && valeur !== '';

/**
 * The result to store after an attempt marked `note`, given the stored one (if any). The best mark is
 * kept; the reference is the stored one or a new one; the dates are set at the first pass and then kept.
 */
export function resultatApresEvaluation(
  precedent: Partial<ResultatFormation> | undefined,
  apprenant: string,
  moduleId: string,
  note: number,
  maintenant: Date,
): ResultatFormation {
  const notePrecedente = typeof precedent?.note === 'number' && Number.isFinite(precedent.note) ? precedent.note : 0;
  const meilleure = Math.max(notePrecedente, note);
  const resultat: ResultatFormation = {
    id: idResultat(apprenant, moduleId),
    apprenant_id: apprenant,
    module_id: moduleId,
    etat: estReussi(meilleure) ? 'reussi' : 'en_cours',
    note: meilleure,
    reference: texteNonVide(precedent?.reference) ? precedent.reference : referenceCertificat(moduleId, maintenant.getTime()),
  };
  const aujourdhui = dateDuJour(maintenant);
  const dateReussite = texteNonVide(precedent?.date_reussite) ? precedent.date_reussite : estReussi(meilleure) ? aujourdhui : undefined;
  const dateDelivrance = texteNonVide(precedent?.date_delivrance) ? precedent.date_delivrance : estReussi(meilleure) ? aujourdhui : undefined;
  if (dateReussite !== undefined) resultat.date_reussite = dateReussite;
  if (dateDelivrance !== undefined) resultat.date_delivrance = dateDelivrance;
  return resultat;
}

/** The message of an attempt, from this attempt's mark (not the best one). */
export function messageEvaluation(moduleNom: string, note: number, bonnes: number): string {
  if (estReussi(note)) {
    return `Évaluation réussie pour « ${moduleNom} » : ${note}/20 (${bonnes}/${NOMBRE_QUESTIONS} bonnes réponses). Certificat officiel débloqué !`;
  }
  return `Note obtenue : ${note}/20 (${bonnes}/${NOMBRE_QUESTIONS}). Le seuil requis est de ${SEUIL_REUSSITE}/20 — relisez le guide et réessayez.`;
}

export type Badge = { texte: 'À commencer' | 'Réussi' | 'À reprendre'; couleur: 'orange' | 'vert' };

export function badgeModule(note: number | undefined): Badge {
  if (note === undefined) return { texte: 'À commencer', couleur: 'orange' };
  return estReussi(note) ? { texte: 'Réussi', couleur: 'vert' } : { texte: 'À reprendre', couleur: 'orange' };
}
