// What the import tells the user about the rows it saved. The import never refuses a row for its values
// (a date in another format is kept as written, a number that is not a whole number leaves its field
// empty, a required field may be left empty), so that nothing in the file is lost; instead the final
// message names, row by row, what was kept as is, what was not taken (quoting the file) and what is
// missing, and the user fixes those records in the form. A row is named by its line in the file (the
// header being line 1), as a spreadsheet shows it.

import type { DefinitionChamp, DefinitionModule, Fiche } from '../catalogue/types';
import { MESSAGES_DATE, validerDateFr } from '../valeurs/dates';
import { CHIFFRES_MAX, lireNombreSaisie, type RefusNombre } from '../valeurs/nombres';
import { estBlanc } from '../valeurs/vide';

export type RemarqueImport =
  /** A date cell that is not a JJ/MM/AAAA date, stored as written. */
  | { type: 'date'; libelle: string; valeur: string; raison: string }
  /** A number cell that is not a whole number: its field is left empty. */
  | { type: 'nombre'; libelle: string; valeur: string; motif: RefusNombre }
  /** A required field whose column is in the file but that the row leaves empty. */
  | { type: 'manquant'; libelle: string }
  /** The row was not saved (a collaborator's host may refuse a record). */
  | { type: 'refus'; message?: string };

export interface LigneAVerifier {
  /** Line of the file where the row starts. */
  ligne: number;
  remarques: RemarqueImport[];
}

/** Rows named in the final message; the others are counted. */
export const LIGNES_DETAILLEES = 5;
/** Longest cell text quoted in a remark. */
const LONGUEUR_MAX_VALEUR = 30;

export function messageImportTermine(importees: number): string {
  return `${importees} ligne(s) importée(s) depuis le fichier CSV.`;
}

/** Why a number cell was not taken, as the final message says it. */
const RAISONS_NOMBRE: Record<RefusNombre, string> = {
  decimales: 'nombre entier attendu, sans décimales',
  illisible: 'nombre en chiffres attendu',
  trop_long: `${CHIFFRES_MAX} chiffres au plus`,
};

/**
 * The remarks on one saved row: its non-empty date cells that the import kept as written and number
 * cells that it did not take, then the required fields whose column is in the file and that the saved
 * record leaves blank (fields with an automatic value and computed fields are never blank once imported;
 * a number not taken is named once, by its own remark). A required field whose column the file does not
 * have at all is the file's choice, not a fault of a row.
 */
export function remarquesLigne(
  module: DefinitionModule,
  colonnes: readonly (DefinitionChamp | undefined)[],
  cellules: readonly string[],
  fiche: Readonly<Fiche>,
): RemarqueImport[] {
  const remarques: RemarqueImport[] = [];
  const nonRepris = new Set<string>();
  const nombre = Math.min(colonnes.length, cellules.length);
  for (let position = 0; position < nombre; position++) {
    const champ = colonnes[position];
    const cellule = cellules[position];
    if (!champ || cellule === '') continue;
    if (champ.type === 'date') {
      const { valide, erreur } = validerDateFr(cellule);
      if (!valide) {
        const raison = erreur === MESSAGES_DATE.format ? 'format attendu JJ/MM/AAAA' : 'date impossible';
        remarques.push({ type: 'date', libelle: champ.libelle, valeur: cellule, raison });
      }
    } else if (champ.type === 'entier' || champ.type === 'montant') {
      const lecture = lireNombreSaisie(cellule);
      if (lecture.etat === 'refuse') {
        remarques.push({ type: 'nombre', libelle: champ.libelle, valeur: cellule, motif: lecture.motif });
        nonRepris.add(champ.cle);
      }
    }
  }
  const presents = new Set(colonnes.map((champ) => champ?.cle));
  for (const champ of module.champs) {
    if (champ.obligatoire && presents.has(champ.cle) && estBlanc(fiche[champ.cle]) && !nonRepris.has(champ.cle)) {
      remarques.push({ type: 'manquant', libelle: champ.libelle });
    }
  }
  return remarques;
}

function citer(valeur: string): string {
  const uneLigne = valeur.replace(/\s+/g, ' ');
  return uneLigne.length > LONGUEUR_MAX_VALEUR ? `${uneLigne.slice(0, LONGUEUR_MAX_VALEUR - 1)}…` : uneLigne;
}

/**
 * "« Date début » importée telle quelle (2027-01-05, format attendu JJ/MM/AAAA) ; « Montant » 1 500,50 non
 * repris (nombre entier attendu, sans décimales) ; « Nom client » manquant".
 */
function phraseLigne(remarques: readonly RemarqueImport[]): string {
  const parties: string[] = [];
  const manquants: string[] = [];
  for (const remarque of remarques) {
    switch (remarque.type) {
      case 'date':
        parties.push(`« ${remarque.libelle} » importée telle quelle (${citer(remarque.valeur)}, ${remarque.raison})`);
        break;
      case 'nombre':
        parties.push(`« ${remarque.libelle} » ${citer(remarque.valeur)} non repris (${RAISONS_NOMBRE[remarque.motif]})`);
        break;
      case 'manquant':
        manquants.push(`« ${remarque.libelle} »`);
        break;
      case 'refus':
        parties.push(remarque.message ? `non importée (${remarque.message.replace(/\.$/, '')})` : 'non importée');
        break;
    }
  }
  if (manquants.length > 0) parties.push(`${manquants.join(', ')} ${manquants.length > 1 ? 'manquants' : 'manquant'}`);
  return parties.join(' ; ');
}

/**
 * The final message: the count of saved rows, then the first rows to check, each on its own sentence,
 * then how many more there are.
 */
export function messageImport(importees: number, aVerifier: readonly LigneAVerifier[]): string {
  let message = messageImportTermine(importees);
  for (const { ligne, remarques } of aVerifier.slice(0, LIGNES_DETAILLEES)) {
    message += ` Ligne ${ligne} : ${phraseLigne(remarques)}.`;
  }
  const autres = aVerifier.length - LIGNES_DETAILLEES;
  if (autres > 0) message += ` … et ${autres} autre(s) ligne(s) à vérifier.`;
  return message;
}
