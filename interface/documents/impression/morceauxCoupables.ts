// Where a very long word may be broken in a table cell. Letting the browser break any word anywhere
// (overflow-wrap: anywhere) also lets it squeeze a column down to one character, so that dates and
// numbers get cut in the middle; breaking nowhere lets a 200-character address push the table off the
// page. So words are kept whole, and only runs longer than this get break points, every so many characters.

export const LONGUEUR_MAX_MOT = 24;

/** The text cut into pieces between which a line may break; most texts are one piece. */
export function morceauxCoupables(texte: string, longueur = LONGUEUR_MAX_MOT): string[] {
  const morceaux: string[] = [];
  let courant = '';
  let mot = 0;
  for (const caractere of texte) {
    if (/\s/.test(caractere)) {
      mot = 0;
    } else if (mot === longueur) {
      morceaux.push(courant);
      courant = '';
      mot = 0;
    }
    if (!/\s/.test(caractere)) mot += 1;
    courant += caractere;
  }
  morceaux.push(courant);
  return morceaux;
}
