// The backup benchmark in headless Chromium (Debian's /usr/bin/chromium through playwright-core): the
// backup's own functions in a page built with Vite, served on 127.0.0.1, over the browser's real
// IndexedDB. The file is saved through the browser's download path there (no host), which the page keeps.

import { fileURLToPath } from 'node:url';
import { lancerChromium, servirPageConstruite } from '../page-chromium.mjs';

/** Figures of RUNS exports and restores of NOMBRE records with the logo `logoDataUrl`. */
export async function mesurerChromium({ nombre, logoDataUrl, phrase, runs }) {
  // A Vite module loader started earlier in the process (runnerImport) leaves NODE_ENV at "development":
  // the page is measured as shipped.
  process.env.NODE_ENV = 'production';
  const site = await servirPageConstruite(fileURLToPath(new URL('.', import.meta.url)), 'velmor-mesure-sauvegarde-');
  const { navigateur, fermer } = await lancerChromium();
  try {
    const page = await navigateur.newPage();
    page.on('pageerror', (erreur) => console.error('Erreur de la page :', erreur));
    await page.goto(site.adresse);
    await page.waitForFunction(() => window.mesures !== undefined);
    const appeler = (nom, ...args) => page.evaluate(([n, a]) => window.mesures[n](...a), [nom, args]);
    await appeler('repartir');
    const remplissage = await appeler('remplir', nombre);
    const mesures = { version: navigateur.browser()?.version() ?? '', remplissageMs: remplissage.ms, derivations: [], exports: [], restaurations: [] };
    for (let run = 0; run < runs; run++) {
      mesures.derivations.push(await appeler('derivationSeule'));
      mesures.exports.push(await appeler('exporter', logoDataUrl, phrase));
      mesures.restaurations.push(await appeler('restaurer', phrase));
    }
    mesures.etapes = await appeler('etapesExport', logoDataUrl, phrase);
    mesures.etapesRestauration = await appeler('etapesRestauration', phrase);
    return mesures;
  } finally {
    await fermer();
    site.fermer();
  }
}
