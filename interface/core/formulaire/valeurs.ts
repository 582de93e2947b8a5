// Values of the form: defaults of a new record, values of an edited record, the computed fields shown,
// the checks run on save, and the record handed to the sink.

import { appliquerCalculs } from '../catalogue/catalogue';
import type { DefinitionChamp, DefinitionModule, Fiche } from '../catalogue/types';
import { dateDuJour, validerDateFr } from '../valeurs/dates';
import { versNombre } from '../valeurs/nombres';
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

/** The values with every computed field recomputed: what the form shows, checks and saves. */
export function valeursAffichees(module: DefinitionModule, valeurs: Readonly<Valeurs>): Valeurs {
  return appliquerCalculs(module, valeurs);
}

/** The first problem of one field's shown value, or undefined when the value may be saved. */
export function verifierChamp(champ: DefinitionChamp, valeur: unknown): string | undefined {
  if (champ.obligatoire && estBlanc(valeur)) return `Le champ « ${champ.libelle} » est obligatoire.`;
  if (champ.type === 'date') return estBlanc(valeur) ? undefined : validerDateFr(valeur).erreur;
  if ((champ.type === 'entier' || champ.type === 'montant') && !estVide(valeur) && (versNombre(valeur) ?? 0) < 0) {
    return `Le champ « ${champ.libelle} » ne peut pas être négatif.`;
  }
  return undefined;
}

/** The first problem of each field, by key; an empty object when the values may be saved. */
export function validerValeurs(module: DefinitionModule, valeurs: Readonly<Valeurs>): Record<string, string> {
  const erreurs: Record<string, string> = {};
  for (const champ of module.champs) {
    const erreur = verifierChamp(champ, valeurs[champ.cle]);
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
