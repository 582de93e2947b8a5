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

/** The rows of the text, each without its line end (CR LF or LF); rows of spaces only are dropped. */
export function decouperEnregistrementsCsv(texte: string): string[] {
  const rangs: string[] = [];
  const garder = (rang: string) => {
    const net = sansRetourFinal(rang);
    if (net.trim() !== '') rangs.push(net);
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
      garder(texte.slice(debut, finRang));
      debut = finRang + 1;
    } else if (!entreGuillemets) {
      garder(texte.slice(debut));
      break;
    } else {
      // The row opened a quote that nothing closes: keep its first line alone.
      const finLigne = texte.indexOf('\n', debut);
      if (finLigne < 0) {
        garder(texte.slice(debut));
        break;
      }
      garder(texte.slice(debut, finLigne));
      debut = finLigne + 1;
    }
  }
  return rangs;
}
