// Amounts: integers in the organisation's currency, shown in groups of three.

import type { DefinitionChamp } from '../catalogue/types';
import { grouperChiffres, versNombre } from './nombres';

export const DEVISE_PAR_DEFAUT = 'FCFA';

/**
 * "150 000 FCFA": the value rounded to the nearest integer (halves towards plus infinity), digits
 * grouped by three, then the currency. Anything unreadable counts 0.
 */
export function formaterMontant(valeur: unknown, devise: string = DEVISE_PAR_DEFAUT): string {
  const arrondi = Math.round(versNombre(valeur) ?? 0);
  return `${arrondi < 0 ? '-' : ''}${grouperChiffres(Math.abs(arrondi))} ${devise}`;
}

/**
 * Whether a field holds money, as its nature says. Amounts are formatted with their currency,
 * right-aligned, summed in list totals and sorted numerically.
 */
export function estChampMontant(champ: DefinitionChamp | undefined): boolean {
  return champ?.nature.genre === 'montant';
}

/**
 * The currency a field's amounts are shown in, by the field's currency rule (`deviseOrganisation` is the
 * organisation profile's); null for a field that holds no money.
 */
export function deviseChamp(champ: DefinitionChamp | undefined, deviseOrganisation: string): string | null {
  const nature = champ?.nature;
  if (nature?.genre !== 'montant') return null;
  switch (nature.devise) {
    case 'organisation':
      return deviseOrganisation;
  }
}

/** A field's value as an amount with its currency; null for a field that holds no money. */
export function texteMontant(champ: DefinitionChamp | undefined, valeur: unknown, deviseOrganisation: string): string | null {
  const devise = deviseChamp(champ, deviseOrganisation);
  return devise === null ? null : formaterMontant(valeur, devise);
}
