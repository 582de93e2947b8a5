// A document request built from module records: the record sheet of one record, or the list statement
// of several. Everything the PDF, the A4 viewer and printing draw comes from this request.

import { type Structure, type DefinitionModule, type Fiche, dateDuJour, deviseChamp, formaterMontant, texteMontant, versNombre } from '../../core';
import { ID_LIGNE_ENTETE, styleEffectif, type MiseEnPageTableau } from '../mise-en-page/miseEnPage';
import type { DemandeDocument, Orientation } from '../types';
import { colonnesDocument } from './colonnesDocument';

/** What the module workspace hands to the document builders besides the records. */
export interface ContexteDocument {
  module: DefinitionModule;
  miseEnPage: MiseEnPageTableau;
  structure: Structure;
  /** Shown after every amount. */
  devise: string;
}

/** Shown on a record sheet for an empty field, so that a blank line reads as deliberately empty. */
export const VALEUR_VIDE_FICHE = '—';

const texte = (valeur: unknown): string => (valeur === undefined || valeur === null ? '' : String(valeur));

/** A stored amount as a number: absent or unreadable counts 0. */
const nombre = (valeur: unknown): number => versNombre(valeur) ?? 0;

/** The record's value of `cle`, or the first 8 characters of its id when that value is empty. */
function referenceFiche(fiche: Fiche, cle: string | undefined): string {
  const valeur = cle === undefined ? '' : texte(fiche[cle]).trim();
  return valeur || texte(fiche.id).slice(0, 8);
}

function demandeFiche(contexte: ContexteDocument, fiche: Fiche, orientation: Orientation): Omit<DemandeDocument, 'titre' | 'signable'> {
  const { module, devise } = contexte;
  const paires = module.champs.map((champ): [string, string] => [
    champ.libelle,
    texteMontant(champ, fiche[champ.cle], devise) ?? (texte(fiche[champ.cle]).trim() || VALEUR_VIDE_FICHE),
  ]);
  const base = {
    reference: referenceFiche(fiche, module.colonnes[0]),
    dateDocument: dateDuJour(),
    structure: contexte.structure,
    orientation,
  };
  if (orientation === 'portrait') {
    return {
      ...base,
      entetes: ['Rubrique', 'Information enregistrée'],
      lignes: paires.map(([libelle, valeur]) => [libelle, valeur]),
      alignements: ['left', 'left'],
      largeursColonnes: ['34%', '66%'],
    };
  }
  // Two pairs per row: the first half of the fields runs down the left, the second half down the right.
  const moitie = Math.ceil(paires.length / 2);
  const lignes: string[][] = [];
  for (let i = 0; i < moitie; i++) {
    const [libelleDroite, valeurDroite] = paires[i + moitie] ?? ['', ''];
    lignes.push([paires[i][0], paires[i][1], libelleDroite, valeurDroite]);
  }
  return {
    ...base,
    entetes: ['Rubrique', 'Information', 'Rubrique', 'Information'],
    lignes,
    alignements: ['left', 'left', 'left', 'left'],
    largeursColonnes: ['19%', '31%', '19%', '31%'],
  };
}

function demandeListe(contexte: ContexteDocument, fiches: readonly Fiche[], orientation: Orientation): Omit<DemandeDocument, 'titre' | 'signable'> {
  const { module, miseEnPage, devise } = contexte;
  const colonnes = colonnesDocument(module, orientation).map((cle) => {
    const champ = module.champs.find((candidat) => candidat.cle === cle);
    // The currency of an amount column's total; null for any other column.
    return { cle, champ, libelle: champ?.libelle ?? cle, devise: deviseChamp(champ, devise) };
  });
  const alignementsEntetes = colonnes.map((colonne) => styleEffectif(miseEnPage, ID_LIGNE_ENTETE, colonne.cle, colonne.champ));
  const demande: Omit<DemandeDocument, 'titre' | 'signable'> = {
    dateDocument: dateDuJour(),
    structure: contexte.structure,
    orientation,
    entetes: colonnes.map((colonne) => colonne.libelle),
    lignes: fiches.map((fiche) => colonnes.map((colonne) => texteMontant(colonne.champ, fiche[colonne.cle], devise) ?? texte(fiche[colonne.cle]))),
    alignements: alignementsEntetes.map((style) => style.h),
    alignementsEntetes,
    alignementsCellules: fiches.map((fiche) => colonnes.map((colonne) => styleEffectif(miseEnPage, texte(fiche.id), colonne.cle, colonne.champ))),
    densiteTableau: miseEnPage.densiteGlobale,
  };
  if (fiches.length > 1 && colonnes.some((colonne) => colonne.devise !== null)) {
    demande.ligneTotaux = colonnes.map((colonne, position) => {
      if (position === 0) return `TOTAL (${fiches.length})`;
      if (colonne.devise === null) return '';
      return formaterMontant(
        fiches.reduce((somme, fiche) => somme + nombre(fiche[colonne.cle]), 0),
        colonne.devise,
      );
    });
  }
  if (fiches.length === 1) demande.reference = referenceFiche(fiches[0], colonnes[0]?.cle);
  return demande;
}

/**
 * The request for a record sheet (kind `fiche` with exactly one record) or a list statement (any other
 * case). Amounts are shown in the organisation's currency; the date is today's.
 */
export function construireDemandeDocument(
  contexte: ContexteDocument,
  fiches: readonly Fiche[],
  titre: string,
  orientation: Orientation,
  type: 'fiche' | 'liste',
  signable = true,
): DemandeDocument {
  const corps = type === 'fiche' && fiches.length === 1 ? demandeFiche(contexte, fiches[0], orientation) : demandeListe(contexte, fiches, orientation);
  return { ...corps, titre, signable };
}
