// What a list column holds. The nature decides how the column is sized: codes, dates, amounts, numbers
// and statuses keep the width of their widest value, free text shares what is left and is the only one
// cut short. Cells and headers carry it as `data-nature`.

import type { DefinitionChamp } from '../../core';
import { estChampMontant } from '../../core';

export type NatureColonne = 'code' | 'date' | 'montant' | 'nombre' | 'statut' | 'texte';

/** The first column of every module is the record's code or reference, whatever its field type. */
export function natureColonne(champ: DefinitionChamp | undefined, position: number): NatureColonne {
  if (position === 0) return 'code';
  if (!champ) return 'texte';
  if (champ.type === 'date') return 'date';
  if (champ.type === 'statut') return 'statut';
  // As the cell shows it: an amount with the currency, any other number as it is.
  if (estChampMontant(champ.cle, champ.type)) return 'montant';
  if (champ.type === 'entier' || champ.type === 'calcule') return 'nombre';
  return 'texte';
}
