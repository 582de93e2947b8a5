// Storage benchmark in headless Chromium against its real IndexedDB (not the in-memory fake of the unit
// tests). Builds bench/stockage/navigateur.ts with Vite, serves it on 127.0.0.1, and prints:
//   - 10 000 enregistrerFiche calls in sequence (empty tombstone list, then a full one of 2 000),
//   - reading a whole 10 000-record table,
//   - filtering and sorting it in memory,
//   - verifierJournal over 100 000 entries.
// Usage: node bench/stockage/mesurer.mjs

import { mkdtempSync, rmSync } from 'node:fs';
import { cpus, loadavg, tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { ARGUMENTS_CHROMIUM, servirPageConstruite } from '../page-chromium.mjs';

const ici = fileURLToPath(new URL('.', import.meta.url));
const profil = mkdtempSync(join(tmpdir(), 'velmor-chromium-'));
const FICHES = 10_000;
const ENTREES_JOURNAL = 100_000;

const site = await servirPageConstruite(ici, 'velmor-mesure-');
const { adresse } = site;

const navigateur = await chromium.launchPersistentContext(profil, {
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: ARGUMENTS_CHROMIUM,
});

const ms = (valeur) => `${valeur.toFixed(1)} ms`;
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

  const transactions = await appeler('referenceTransactions', 2000);
  console.log(`Référence : transactions IndexedDB nues d'une seule écriture, en série : ${transactions.parSeconde.toFixed(0)} /s`);

  const vide = await appeler('upserts', 'calendrier_editorial_cm', FICHES, 0);
  console.log(`${FICHES} enregistrerFiche, liste de tombstones vide : ${ms(vide.ms)} — ${vide.parSeconde.toFixed(0)} upserts/s`);
  const pleine = await appeler('upserts', 'contrats_social_media', FICHES, 2000);
  console.log(`${FICHES} enregistrerFiche, 2 000 tombstones : ${ms(pleine.ms)} — ${pleine.parSeconde.toFixed(0)} upserts/s`);

  const lecture = await appeler('lecture', 'contrats_social_media');
  console.log(`Lecture d'une table de ${lecture.nombre} fiches : première ${ms(lecture.premiereMs)}, médiane de 5 ${ms(lecture.medianeMs)}`);

  const lectureNue = await appeler('referenceLecture', 'contrats_social_media');
  console.log(`Référence : getAll IndexedDB nu de la même table : médiane de 3 ${ms(lectureNue.medianeMs)}`);

  const tri = await appeler('filtrageTri', 'contrats_social_media');
  console.log(`Filtrage, tri et total en mémoire (${tri.retenues} fiches retenues, total ${tri.total}) : ${ms(tri.ms)}`);

  const total = await appeler('completerJournal', ENTREES_JOURNAL);
  const verification = await appeler('verification');
  console.log(
    `verifierJournal sur ${verification.total} entrées (${total} écrites) : ${verification.intact ? 'intacte' : 'ANOMALIE'}, ` +
      `première ${ms(verification.premiereMs)}, médiane de 3 ${ms(verification.medianeMs)}`,
  );
  const nue = await appeler('referenceLecture', 'journal');
  const empreintes = await appeler('referenceEmpreintes');
  console.log(`Référence : getAll IndexedDB nu du journal ${ms(nue.medianeMs)} ; SHA-256 seul des ${empreintes.nombre} entrées ${ms(empreintes.ms)}`);
  console.log(`Charge moyenne à la fin : ${charge()}`);
} finally {
  await navigateur.close();
  site.fermer();
  rmSync(profil, { recursive: true, force: true });
}
