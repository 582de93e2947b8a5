// Texts as the PDF engine sets them.

/** Longest run of characters without a break opportunity that is handed to the engine as it is. */
export const LONGUEUR_MAX_MOT_PDF = 80;

const MOT_TROP_LONG = new RegExp(`[^\\s]{${LONGUEUR_MAX_MOT_PDF + 1},}`, 'g');

/**
 * The text with every run of more than `LONGUEUR_MAX_MOT_PDF` characters without a blank cut into lines
 * of that length. The engine would wrap such a run itself, but by trying it character by character, and
 * its time grows much faster than the run: a pasted 10,000-character link took several seconds. No
 * character is lost; only where the run wraps changes.
 */
export function couperMotsTropLongs(texte: string): string {
  return texte.replace(MOT_TROP_LONG, (mot) => {
    const morceaux: string[] = [];
    for (let debut = 0; debut < mot.length; debut += LONGUEUR_MAX_MOT_PDF) morceaux.push(mot.slice(debut, debut + LONGUEUR_MAX_MOT_PDF));
    return morceaux.join('\n');
  });
}
