// Values of the form: defaults of a new record, values of an edited record, the computed fields shown,
// the checks run on save, and the record handed to the sink.

import { appliquerCalculs } from '../catalogue/catalogue';
import type { DefinitionModule, Fiche } from '../catalogue/types';
import { dateDuJour, validerDateFr } from '../valeurs/dates';
import { versNombre } from '../valeurs/nombres';

export type Valeurs = Record<string, unknown>;

function estVide(valeur: unknown): boolean {
  return valeur === null || valeur === undefined || valeur === '';
}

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

function estBlanc(valeur: unknown): boolean {
  return estVide(valeur) || (typeof valeur === 'string' && valeur.trim() === '');
}

/** The first problem of each field, by key; an empty object when the values may be saved. */
export function validerValeurs(module: DefinitionModule, valeurs: Readonly<Valeurs>): Record<string, string> {
  const erreurs: Record<string, string> = {};
  for (const champ of module.champs) {
    const valeur = valeurs[champ.cle];
    if (champ.obligatoire && estBlanc(valeur)) {
      erreurs[champ.cle] = `Le champ « ${champ.libelle} » est obligatoire.`;
      continue;
    }
    if (champ.type === 'date' && !estBlanc(valeur)) {
      const verification = validerDateFr(valeur);
      if (!verification.valide) erreurs[champ.cle] = verification.erreur ?? '';
      continue;
    }
    if ((champ.type === 'entier' || champ.type === 'montant') && !estVide(valeur) && (versNombre(valeur) ?? 0) < 0) {
      erreurs[champ.cle] = `Le champ « ${champ.libelle} » ne peut pas être négatif.`;
    }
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
