// The documents benchmark in headless Chromium (Debian's /usr/bin/chromium through playwright-core):
// module 1's workspace built by Vite as the application is (the viewer, the document functions and the
// PDF engine stay lazy chunks), served on 127.0.0.1, over the browser's real IndexedDB. The page is loaded
// afresh for each run, as a window is started again; the records stay in the profile between runs.

import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { ARGUMENTS_CHROMIUM, servirPage } from '../../e2e/pages/servirPage.mjs';
import { compteListe, importerCsv, mesurerDocuments } from './parcours.mjs';

/** The driver of parcours.mjs over a Playwright page. */
const pilotePage = (onglet) => ({
  executer: (corps, ...args) => onglet.evaluate(([c, a]) => new Function(c).apply(null, a), [corps, args]),
  attendreQue: (condition, delaiMs) => onglet.waitForFunction(condition, undefined, { timeout: delaiMs }),
  mesurer: (corps, ...args) => onglet.evaluate(([c, a]) => new Promise((fin) => new Function(c).apply(null, [...a, fin])), [corps, args]),
});

/** Fills module 1 with the CSV `texte`, then RUNS loads of the page; gives the runs' measures. */
export async function mesurerChromium(texte, runs) {
  // A Vite module loader started earlier in the process (runnerImport) leaves NODE_ENV at "development",
  // which would make this build bundle React's development version: the page is measured as shipped.
  process.env.NODE_ENV = 'production';
  const page = await servirPage(fileURLToPath(new URL('./index.html', import.meta.url)));
  const profil = mkdtempSync(join(tmpdir(), 'velmor-chromium-'));
  const navigateur = await chromium.launchPersistentContext(profil, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    viewport: { width: 1200, height: 800 },
    args: ARGUMENTS_CHROMIUM,
  });
  try {
    const onglet = await navigateur.newPage();
    onglet.on('pageerror', (erreur) => console.error('Erreur de la page :', erreur));
    const pilote = pilotePage(onglet);
    await onglet.goto(page.adresse);
    const message = await importerCsv(pilote, texte);
    console.log(`Chromium ${navigateur.browser()?.version() ?? ''} : import — « ${message} »`);
    const mesures = [];
    for (let run = 0; run < runs; run++) {
      await onglet.goto(page.adresse);
      mesures.push(await mesurerDocuments(pilote));
    }
    console.log(`  liste : « ${await compteListe(pilote)} »`);
    return mesures;
  } finally {
    await navigateur.close();
    await page.arreter();
    rmSync(profil, { recursive: true, force: true });
  }
}
