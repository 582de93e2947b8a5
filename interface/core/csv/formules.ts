// Cells that a spreadsheet would run as a formula. Records hold text typed by anyone (a collaborator, an
// imported file): opened in a spreadsheet, a cell "=HYPERLINK(…)" or "@SUM(…)" would be evaluated. The
// export writes such a value behind an apostrophe, which spreadsheets read as "this is text", and the
// import takes the apostrophe off again, so an exported file re-imports to the same records.
//
// Phone numbers ("+242 06 123 45 67") and negative amounts ("-5000") are not formulas to a spreadsheet
// worth guarding against, and stay as they are: a sign is only suspect when neither a digit nor a space
// follows it.

const APOSTROPHE = "'";
const DEBUTS_FORMULE = new Set(['=', '@', '\t', '\r']);
const SIGNES = new Set(['+', '-']);
const SUITE_SIGNE_SURE = /[0-9 ]/;

/**
 * Whether the export writes `texte` behind an apostrophe. A text of white space only is never protected
 * (there is nothing to run, and the import trims cells). A text that already starts with an apostrophe
 * is protected when the rest is: otherwise the import could not tell it from a protected value.
 */
export function aProteger(texte: string): boolean {
  if (texte.trim() === '') return false;
  const premier = texte[0];
  if (DEBUTS_FORMULE.has(premier)) return true;
  if (SIGNES.has(premier)) return texte.length > 1 && !SUITE_SIGNE_SURE.test(texte[1]);
  if (premier === APOSTROPHE) return aProteger(texte.slice(1));
  return false;
}

/** The text as the export writes it: behind an apostrophe when a spreadsheet would run it. */
export function protegerFormule(texte: string): string {
  return aProteger(texte) ? APOSTROPHE + texte : texte;
}

/** The inverse of `protegerFormule`: the apostrophe is taken off only before a value the export protects. */
export function retirerProtection(cellule: string): string {
  return cellule.startsWith(APOSTROPHE) && aProteger(cellule.slice(1)) ? cellule.slice(1) : cellule;
}
