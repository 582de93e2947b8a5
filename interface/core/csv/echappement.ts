// Cells of the CSV files: quoting a value for export, splitting one line of an imported file.

import { protegerFormule } from './formules';

const A_PROTEGER = /[;"\r\n]/;

/**
 * A value as a CSV cell: its text (empty for missing), behind an apostrophe when a spreadsheet would run
 * it as a formula, then between double quotes with every double quote doubled when it holds ";", a
 * double quote, CR or LF; otherwise as it is.
 */
export function echapperCsv(valeur: unknown): string {
  const texte = protegerFormule(valeur === null || valeur === undefined ? '' : String(valeur));
  if (!A_PROTEGER.test(texte)) return texte;
  return `"${texte.replace(/"/g, '""')}"`;
}

/**
 * The cells of one line. Double quotes may open and close anywhere in a cell; inside quotes two double
 * quotes stand for one and the separator is an ordinary character. Every cell is trimmed after
 * unquoting, so spaces at the edges of a quoted value are lost too. A quote left open runs to the end
 * of the line.
 */
export function decouperLigneCsv(ligne: string, separateur: string): string[] {
  const cellules: string[] = [];
  // The cell is gathered as slices of the line rather than character by character: a very long
  // line costs one pass.
  let morceaux: string[] = [];
  let debut = 0;
  let entreGuillemets = false;
  let i = 0;
  const n = ligne.length;
  while (i < n) {
    const c = ligne[i];
    if (entreGuillemets) {
      if (c === '"') {
        morceaux.push(ligne.slice(debut, i));
        if (ligne[i + 1] === '"') {
          morceaux.push('"');
          i += 2;
        } else {
          entreGuillemets = false;
          i += 1;
        }
        debut = i;
        continue;
      }
    } else if (c === '"') {
      morceaux.push(ligne.slice(debut, i));
      entreGuillemets = true;
      debut = i + 1;
    } else if (c === separateur) {
      morceaux.push(ligne.slice(debut, i));
      cellules.push(morceaux.join('').trim());
      morceaux = [];
      debut = i + 1;
    }
    i += 1;
  }
  morceaux.push(ligne.slice(debut));
  cellules.push(morceaux.join('').trim());
  return cellules;
}
