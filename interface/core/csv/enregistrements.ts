// Cutting an imported CSV text into its rows.
//
// The export puts a value that holds line breaks (a multi-line note) between double quotes. A line
// break that stands inside quotes therefore belongs to the value: the text is cut only at line breaks
// outside quotes, so such a value comes back as one cell of one row, line breaks included, and never
// as extra rows of shifted cells. "Inside quotes" follows the same rule as `decouperLigneCsv`: every
// double quote switches it, a doubled quote switching it twice.
//
// A quote that is never closed would otherwise swallow the rest of the file into one row. When the text
// ends inside quotes, the row that opened them keeps only its first line (where the open quote runs to
// the end of the line) and cutting resumes on the next line, so the rows after it still import.

const GUILLEMET = 34;
const SAUT = 10;
const RETOUR = 13;

function sansRetourFinal(ligne: string): string {
  return ligne.charCodeAt(ligne.length - 1) === RETOUR ? ligne.slice(0, -1) : ligne;
}

/** One row of an imported text and the line of the file it starts on (the first line is 1). */
export interface RangCsv {
  texte: string;
  ligne: number;
}

/** Counts the line breaks of a text from a position onwards, as the rows move forward. */
function compteurLignes(texte: string): (position: number) => number {
  let position = 0;
  let ligne = 1;
  return (jusque) => {
    for (let saut = texte.indexOf('\n', position); saut >= 0 && saut < jusque; saut = texte.indexOf('\n', saut + 1)) ligne += 1;
    position = Math.max(position, jusque);
    return ligne;
  };
}

/**
 * The rows of the text, each without its line end (CR LF or LF) and with the line it starts on, so that
 * the import can name a row as the user sees it in the file; rows of spaces only are dropped.
 */
export function rangsCsv(texte: string): RangCsv[] {
  const rangs: RangCsv[] = [];
  const ligneDe = compteurLignes(texte);
  const garder = (debut: number, fin: number) => {
    const net = sansRetourFinal(texte.slice(debut, fin));
    if (net.trim() !== '') rangs.push({ texte: net, ligne: ligneDe(debut) });
  };
  let debut = 0;
  while (debut <= texte.length) {
    let entreGuillemets = false;
    let i = debut;
    let finRang = -1;
    for (; i < texte.length; i++) {
      const c = texte.charCodeAt(i);
      if (c === GUILLEMET) entreGuillemets = !entreGuillemets;
      else if (c === SAUT && !entreGuillemets) {
        finRang = i;
        break;
      }
    }
    if (finRang >= 0) {
      garder(debut, finRang);
      debut = finRang + 1;
    } else if (!entreGuillemets) {
      garder(debut, texte.length);
      break;
    } else {
      // The row opened a quote that nothing closes: keep its first line alone.
      const finLigne = texte.indexOf('\n', debut);
      if (finLigne < 0) {
        garder(debut, texte.length);
        break;
      }
      garder(debut, finLigne);
      debut = finLigne + 1;
    }
  }
  return rangs;
}

/** The rows' texts alone. */
export function decouperEnregistrementsCsv(texte: string): string[] {
  return rangsCsv(texte).map((rang) => rang.texte);
}
