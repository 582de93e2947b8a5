// KPI cards above the list: each indicator of the module over the listed records.

import { type DefinitionModule, type Fiche, formaterMontant } from '../../core';

export interface CarteIndicateur {
  libelle: string;
  valeur: number;
  /** The value as the card shows it: an amount with the currency, or a plain number. */
  texte: string;
}

/**
 * The records the indicators count: the listed ones without the examples, unless every listed record
 * is an example (a store holding only the examples still shows figures).
 */
export function fichesPourIndicateurs(listees: readonly Fiche[]): readonly Fiche[] {
  const reelles = listees.filter((fiche) => fiche.est_exemple !== true);
  return reelles.length === 0 ? listees : reelles;
}

export function cartesIndicateurs(module: DefinitionModule, listees: readonly Fiche[], devise: string): CarteIndicateur[] {
  const base = fichesPourIndicateurs(listees);
  return module.indicateurs.map((indicateur) => {
    const valeur = indicateur.formule(base);
    return {
      libelle: indicateur.libelle,
      valeur,
      texte: indicateur.estMontant ? formaterMontant(valeur, devise) : String(valeur),
    };
  });
}

/** How many listed records are examples. */
export function nombreExemples(listees: readonly Fiche[]): number {
  let nombre = 0;
  for (const fiche of listees) if (fiche.est_exemple === true) nombre += 1;
  return nombre;
}
