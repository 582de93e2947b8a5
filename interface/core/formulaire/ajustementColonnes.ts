// The form's rows at the width they actually get. The packed rows give each field a share of its row
// (out of 100 columns) whatever the window; a field that cannot work below a certain width (the date
// field shows JJ/MM/AAAA in full beside its calendar button) would then be cut in a narrow column.
// Once the grid is laid out its width is known: each field gets at least the columns its minimum needs,
// a row whose fields no longer fit is broken into lines in field order (a field too wide for any sharing
// takes a line alone), and each line shares out its spare columns in proportion, so that lines still
// fill exactly 100 columns.

import { pourcentagesLigne } from './disposition';

export const COLONNES_GRILLE = 100;

export interface CaseMesuree {
  /** Columns the layout gives the field in the current window (its row share, half or all of a phone line). */
  colonnes: number;
  /** Narrowest width the field may take, in pixels; 0 when it has none. */
  minimumPx: number;
}

/** Consecutive fields whose columns add up to at most a full row, as the grid places them. */
function rangees(cases: readonly CaseMesuree[]): number[][] {
  const resultat: number[][] = [];
  let courante: number[] = [];
  let total = 0;
  cases.forEach((uneCase, position) => {
    if (courante.length > 0 && total + uneCase.colonnes > COLONNES_GRILLE) {
      resultat.push(courante);
      courante = [];
      total = 0;
    }
    courante.push(position);
    total += uneCase.colonnes;
  });
  if (courante.length > 0) resultat.push(courante);
  return resultat;
}

/**
 * The columns of every field for a grid `largeurPx` wide, in field order. Rows where every field has
 * room keep their columns; an unknown width keeps them all.
 */
export function colonnesAjustees(cases: readonly CaseMesuree[], largeurPx: number): number[] {
  const colonnes = cases.map((uneCase) => uneCase.colonnes);
  if (!(largeurPx > 0)) return colonnes;
  const necessaires = cases.map((uneCase) =>
    Math.min(COLONNES_GRILLE, Math.max(uneCase.colonnes, Math.ceil((uneCase.minimumPx * COLONNES_GRILLE) / largeurPx))),
  );
  for (const rangee of rangees(cases)) {
    if (rangee.every((position) => necessaires[position] === cases[position].colonnes)) continue;
    const lignes: number[][] = [[]];
    let total = 0;
    for (const position of rangee) {
      if (total + necessaires[position] > COLONNES_GRILLE && lignes[lignes.length - 1].length > 0) {
        lignes.push([]);
        total = 0;
      }
      lignes[lignes.length - 1].push(position);
      total += necessaires[position];
    }
    for (const ligne of lignes) {
      const parts = pourcentagesLigne(ligne.map((position) => necessaires[position]));
      ligne.forEach((position, rang) => (colonnes[position] = parts[rang]));
    }
  }
  return colonnes;
}
