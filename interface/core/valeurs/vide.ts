// Empty values: what a field holds when nothing was entered, for the form's checks and the CSV import.

/** Missing, null or empty text. */
export function estVide(valeur: unknown): boolean {
  return valeur === null || valeur === undefined || valeur === '';
}

/** Empty, or text of white space only: a required field holding this counts as not filled in. */
export function estBlanc(valeur: unknown): boolean {
  return estVide(valeur) || (typeof valeur === 'string' && valeur.trim() === '');
}
