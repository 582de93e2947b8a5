// Sync package benchmark in headless Chromium against its real IndexedDB (not the in-memory fake of the
// unit tests). Builds bench/sync/navigateur.ts with Vite, serves it on 127.0.0.1, and prints for a package
// of 10 000 records and 2 000 tombstones: its size, the export time, the preview and apply times on an
// empty installation, then again on an installation that already holds it (nothing to write), and, as
// the engine's floor, bare IndexedDB puts of as many records in one transaction.
// Usage: node bench/sync/mesurer.mjs

import { mkdtempSync, rmSync } from 'node:fs';
import { cpus, loadavg, tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { ARGUMENTS_CHROMIUM, servirPageConstruite } from '../page-chromium.mjs';

const ici = fileURLToPath(new URL('.', import.meta.url));
const profil = mkdtempSync(join(tmpdir(), 'velmor-chromium-'));
const FICHES = 10_000;
const TOMBSTONES = 2_000;

const site = await servirPageConstruite(ici, 'velmor-mesure-sync-');
const { adresse } = site;

const navigateur = await chromium.launchPersistentContext(profil, {
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: ARGUMENTS_CHROMIUM,
});

const ms = (valeur) => `${valeur.toFixed(1)} ms`;
const mio = (octets) => (octets === null ? 'n/d' : `${(octets / 1048576).toFixed(1)} Mio`);
try {
  const page = await navigateur.newPage();
  page.on('pageerror', (erreur) => console.error('Erreur de la page :', erreur));
  await page.goto(adresse);
  await page.waitForFunction(() => window.mesures !== undefined);
  const appeler = (nom, ...args) => page.evaluate(([n, a]) => window.mesures[n](...a), [nom, args]);

  console.log(`Chromium ${navigateur.browser()?.version() ?? ''} — IndexedDB réelle, ${adresse}`);
  // Figures depend heavily on what else the machine is doing: print its load next to them.
  const charge = () =>
    loadavg()
      .map((valeur) => valeur.toFixed(2))
      .join(' ');
  console.log(`${cpus().length} processeurs, charge moyenne au départ : ${charge()}`);

  await appeler('repartir');
  await appeler('remplir', FICHES, TOMBSTONES);
  const exporte = await appeler('exporter');
  console.log(`Export de ${FICHES} fiches et ${TOMBSTONES} tombstones : ${ms(exporte.ms)} — fichier de ${(exporte.octets / 1048576).toFixed(2)} Mio`);

  const meme = await appeler('importer');
  console.log(
    `Import sur l'installation qui l'a exporté (rien à écrire) : aperçu ${ms(meme.apercuMs)}, application ${ms(meme.applicationMs)} — ${meme.message}`,
  );

  await appeler('repartir');
  const vide = await appeler('importer');
  console.log(`Import sur une installation vide : aperçu ${ms(vide.apercuMs)}, application ${ms(vide.applicationMs)} — ${vide.message}`);
  console.log(`Tas JavaScript avant l'aperçu ${mio(vide.tasAvant)}, après l'aperçu ${mio(vide.tasPic)}`);

  const encore = await appeler('importer');
  console.log(`Même paquet une seconde fois : aperçu ${ms(encore.apercuMs)}, application ${ms(encore.applicationMs)} — ${encore.message}`);

  const reference = await appeler('referencePuts', FICHES);
  console.log(`Référence : ${FICHES} put IndexedDB nus dans une transaction : ${ms(reference.ms)}`);
  console.log(`Charge moyenne à la fin : ${charge()}`);
} finally {
  await navigateur.close();
  site.fermer();
  rmSync(profil, { recursive: true, force: true });
}
