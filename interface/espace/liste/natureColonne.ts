// What a list column holds. The nature decides how the column is sized: codes, dates, amounts, numbers
// and statuses keep the width of their widest value, free text shares what is left and is the only one
// cut short. Cells and headers carry it as `data-nature`.

import type { DefinitionChamp } from '../../core';

export type NatureColonne = 'code' | 'date' | 'montant' | 'nombre' | 'statut' | 'texte';

/** The first column of every module is the record's code or reference, whatever its field type. */
export function natureColonne(champ: DefinitionChamp | undefined, position: number): NatureColonne {
  if (position === 0) return 'code';
  if (!champ) return 'texte';
  // As the cell shows it: an amount with the currency, any other number as it is, a phone number as text.
  switch (champ.nature.genre) {
    case 'date':
    case 'statut':
    case 'montant':
    case 'nombre':
      return champ.nature.genre;
    case 'telephone':
    case 'texte':
      return 'texte';
  }
}
