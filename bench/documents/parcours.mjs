// What the documents benchmark does in a page, whichever drives it (the desktop window through WebDriver,
// or Chromium through Playwright): fill module 1 through its CSV import, then time the A4 preview and the
// PDF save of the list statement. A driver gives three functions:
//   executer(corps, ...args)    runs a function body in the page and gives what it returns;
//   attendreQue(condition, ms)  waits until the expression holds in the page;
//   mesurer(corps, ...args)     runs one of the scripts of scriptsPage.mjs and gives what it hands back.

import { CHOISIR_CSV, ENREGISTRER_SEUL, FERMER_APERCU, MESURER_APERCU, MESURER_PDF, TEXTE_MESSAGE } from './scriptsPage.mjs';

const LISTE_PRETE =
  `document.querySelector('[data-testid="liste-module1"] tbody tr:not(.velmor-espaceur)') || ` +
  `/^Aucun élément enregistré/.test(document.querySelector('.velmor-espace-vide p')?.textContent ?? '')`;

/** Module 1's list is drawn (with rows, or saying that it holds nothing). */
export const attendreListe = (pilote) => pilote.attendreQue(LISTE_PRETE, 60_000);

/** The count the list shows ("1000 élément(s)…"). */
export const compteListe = (pilote) => pilote.executer(`return document.querySelector('.velmor-espace-compte')?.textContent ?? '';`);

/** Imports the CSV `texte` into module 1 through its "Importer CSV"; gives the import's final message. */
export async function importerCsv(pilote, texte) {
  await attendreListe(pilote);
  await pilote.executer(CHOISIR_CSV, texte, 'contrats.csv');
  await pilote.attendreQue(
    `/importée|Impossible|aucune donnée|refusé/.test(document.querySelector('[data-testid="message-info-module"] span')?.textContent ?? '')`,
    180_000,
  );
  return pilote.executer(TEXTE_MESSAGE);
}

/**
 * With module 1's list open: the first preview of the page (the viewer's chunk fetched), closed, the
 * second; then, in that viewer, the first PDF saved (engine and fonts fetched) and the second.
 */
export async function mesurerDocuments(pilote) {
  await attendreListe(pilote);
  const apercu1 = await pilote.mesurer(MESURER_APERCU);
  await pilote.mesurer(FERMER_APERCU);
  const apercu2 = await pilote.mesurer(MESURER_APERCU);
  const pdf1 = await pilote.mesurer(MESURER_PDF);
  const pdf2 = await pilote.mesurer(MESURER_PDF);
  await pilote.mesurer(FERMER_APERCU);
  return { apercu1, apercu2, pdf1, pdf2 };
}

/** Desktop window only: the bridge and the host's write alone, for a file of `octets` bytes. */
export async function mesurerEnregistrementSeul(pilote, octets) {
  return pilote.mesurer(ENREGISTRER_SEUL, octets, `mesure-pont-${Date.now()}.pdf`);
}
