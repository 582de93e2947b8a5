// The rendering worker: every document is laid out here, away from the page's thread. The worker is only
// started on the first document, so pdfmake and the fonts are part of its own script, which stays out of
// the start-up bundle, and are made ready once, for as long as the window lives. Static imports keep the
// worker a single script, which every bundler output format can hold.

import pdfmake from 'pdfmake/build/pdfmake.js';
import polices from 'pdfmake/build/vfs_fonts.js';
import { creerChargeurMoteur, parDefaut, type Pdfmake } from './chargeurPdfmake';
import { repondreDemande, type DemandeMoteur, type ReponseMoteur } from './serviceMoteurPdf';

/** The part of the worker's global scope used here (the project's types describe a page, not a worker). */
const portee = self as unknown as {
  addEventListener(type: 'message', ecouteur: (evenement: MessageEvent<DemandeMoteur>) => void): void;
  postMessage(reponse: ReponseMoteur): void;
};

const charger = creerChargeurMoteur(async () => [parDefaut(pdfmake) as Pdfmake, parDefaut(polices)]);

portee.addEventListener('message', (evenement) => {
  void repondreDemande(evenement.data, charger).then((reponse) => portee.postMessage(reponse));
});
