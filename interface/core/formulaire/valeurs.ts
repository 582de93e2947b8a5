// Values of the form: defaults of a new record, values of an edited record, the computed fields shown,
// the checks run on save, and the record handed to the sink.

import { appliquerCalculs } from '../catalogue/catalogue';
import type { DefinitionChamp, DefinitionModule, Fiche } from '../catalogue/types';
import { dateDuJour, validerDateFr } from '../valeurs/dates';
import { DEVISE_PAR_DEFAUT } from '../valeurs/montants';
import { lireNombreSaisie, messageNombreRefuse } from '../valeurs/nombres';
import { estBlanc, estVide } from '../valeurs/vide';

export type Valeurs = Record<string, unknown>;

/** Per field, the first that applies: its `auto` rule, today for a date, the first option, empty text. */
export function valeursParDefaut(module: DefinitionModule, maintenant: Date): Valeurs {
  const valeurs: Valeurs = {};
  for (const champ of module.champs) {
    if (champ.auto) valeurs[champ.cle] = champ.auto(maintenant);
    else if (champ.type === 'date') valeurs[champ.cle] = dateDuJour(maintenant);
    else if ((champ.type === 'select' || champ.type === 'statut') && champ.options && champ.options.length > 0) {
      valeurs[champ.cle] = champ.options[0];
    } else valeurs[champ.cle] = '';
  }
  return valeurs;
}

/** A new form: the draft's value of each field unless missing or empty, else the default. */
export function valeursNouvelleFiche(module: DefinitionModule, brouillon: Valeurs | null, maintenant: Date): Valeurs {
  const valeurs = valeursParDefaut(module, maintenant);
  if (brouillon) {
    for (const champ of module.champs) {
      if (!estVide(brouillon[champ.cle])) valeurs[champ.cle] = brouillon[champ.cle];
    }
  }
  return valeurs;
}

/** An edit form: the record's value of every field (empty when missing) and its `id`. */
export function valeursEdition(module: DefinitionModule, fiche: Readonly<Fiche>): Valeurs {
  const valeurs: Valeurs = {};
  for (const champ of module.champs) valeurs[champ.cle] = fiche[champ.cle] ?? '';
  valeurs.id = fiche.id;
  return valeurs;
}

function estChampNombre(champ: DefinitionChamp): boolean {
  return champ.type === 'entier' || champ.type === 'montant';
}

/** What an integer or amount input keeps of the typed text: the number, empty, or the refused text itself. */
export function valeurNombreSaisi(texte: string): number | string {
  const lecture = lireNombreSaisie(texte);
  if (lecture.etat === 'nombre') return lecture.nombre;
  return lecture.etat === 'vide' ? '' : texte;
}

/**
 * The values as the form shows, checks and saves them: integers and amounts that read as whole numbers
 * held as numbers, a refused text kept as typed, and every computed field recomputed from the numbers
 * alone. A refused text counts as empty in the computations: "1,5" days must not make a budget of 15.
 */
export function valeursAffichees(module: DefinitionModule, valeurs: Readonly<Valeurs>): Valeurs {
  const affichees: Valeurs = { ...valeurs };
  const lisibles: Valeurs = { ...valeurs };
  for (const champ of module.champs) {
    if (!estChampNombre(champ)) continue;
    const lecture = lireNombreSaisie(valeurs[champ.cle]);
    if (lecture.etat === 'nombre') affichees[champ.cle] = lisibles[champ.cle] = lecture.nombre;
    else if (lecture.etat === 'vide') affichees[champ.cle] = lisibles[champ.cle] = '';
    else lisibles[champ.cle] = '';
  }
  const calculees = appliquerCalculs(module, lisibles);
  for (const champ of module.champs) {
    if (champ.type === 'calcule') affichees[champ.cle] = calculees[champ.cle];
  }
  return affichees;
}

/**
 * The first problem of one field's shown value, or undefined when the value may be saved. An amount's
 * message names the organisation's currency.
 */
export function verifierChamp(champ: DefinitionChamp, valeur: unknown, devise: string = DEVISE_PAR_DEFAUT): string | undefined {
  if (champ.obligatoire && estBlanc(valeur)) return `Le champ « ${champ.libelle} » est obligatoire.`;
  if (champ.type === 'date') return estBlanc(valeur) ? undefined : validerDateFr(valeur).erreur;
  if (estChampNombre(champ)) {
    const lecture = lireNombreSaisie(valeur);
    if (lecture.etat === 'refuse') return messageNombreRefuse(lecture.motif, champ.type, devise);
    if (lecture.etat === 'nombre' && lecture.nombre < 0) return `Le champ « ${champ.libelle} » ne peut pas être négatif.`;
  }
  return undefined;
}

/** The first problem of each field, by key; an empty object when the values may be saved. */
export function validerValeurs(module: DefinitionModule, valeurs: Readonly<Valeurs>, devise: string = DEVISE_PAR_DEFAUT): Record<string, string> {
  const erreurs: Record<string, string> = {};
  for (const champ of module.champs) {
    const erreur = verifierChamp(champ, valeurs[champ.cle], devise);
    if (erreur !== undefined) erreurs[champ.cle] = erreur;
  }
  return erreurs;
}

/** The record handed to the sink: the shown values, not an example, with the edited record's id. */
export function ficheDepuisValeurs(module: DefinitionModule, affichees: Readonly<Valeurs>, id?: string): Fiche {
  const fiche: Fiche = {};
  for (const champ of module.champs) fiche[champ.cle] = affichees[champ.cle];
  fiche.est_exemple = false;
  if (id) fiche.id = id;
  return fiche;
}
