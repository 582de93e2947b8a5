// Text for an HTML page built as a string: record values were typed by people (collaborators included),
// so none of them may become markup in the printed page.

/** The value as text (absent gives empty) with &, <, > and the double quote written as entities. */
export function echapperHtml(valeur: unknown): string {
  if (valeur === undefined || valeur === null) return '';
  return String(valeur).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}
