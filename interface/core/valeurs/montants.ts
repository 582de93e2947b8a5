// Amounts: integers in the organisation's currency, shown in groups of three.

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

const CLES_CALCULEES_MONTANT = ['total', 'reste', 'valeur', 'montant', 'cout', 'recette'];

/**
 * Whether a field holds an amount: every `montant` field, and the computed fields whose key names a
 * total, a remainder, a value, an amount, a cost or a receipt. Amounts are formatted, right-aligned,
 * summed in list totals and sorted numerically.
 */
export function estChampMontant(cle: string, type: string): boolean {
  if (type === 'montant') return true;
  return type === 'calcule' && CLES_CALCULEES_MONTANT.some((mot) => cle.includes(mot));
}
