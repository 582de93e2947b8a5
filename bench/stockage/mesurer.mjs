// Storage benchmark in headless Chromium against its real IndexedDB (not the in-memory fake of the unit
// tests). Builds bench/stockage/navigateur.ts with Vite, serves it on 127.0.0.1, and prints:
//   - 10 000 enregistrerFiche calls in sequence (empty tombstone list, then a full one of 2 000),
//   - reading a whole 10 000-record table,
//   - filtering and sorting it in memory,
//   - verifierJournal over 100 000 entries.
// Usage: node bench/stockage/mesurer.mjs

import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { cpus, loadavg, tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { build } from 'vite';

const ici = fileURLToPath(new URL('.', import.meta.url));
const sortie = mkdtempSync(join(tmpdir(), 'velmor-mesure-'));
const profil = mkdtempSync(join(tmpdir(), 'velmor-chromium-'));
const FICHES = 10_000;
const ENTREES_JOURNAL = 100_000;

await build({
  configFile: false,
  root: ici,
  logLevel: 'warn',
  build: { outDir: sortie, emptyOutDir: true, target: 'es2022' },
});

const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css' };
const serveur = createServer((requete, reponse) => {
  const chemin = normalize(decodeURIComponent(new URL(requete.url, 'http://127.0.0.1').pathname)).replace(/^(\.\.[/\\])+/, '');
  const fichier = join(sortie, chemin === '/' ? 'index.html' : chemin);
  try {
    const contenu = readFileSync(fichier);
    reponse.writeHead(200, { 'content-type': TYPES[extname(fichier)] ?? 'application/octet-stream' });
    reponse.end(contenu);
  } catch {
    reponse.writeHead(404).end();
  }
});
await new Promise((resolve) => serveur.listen(0, '127.0.0.1', resolve));
const adresse = `http://127.0.0.1:${serveur.address().port}/`;

const navigateur = await chromium.launchPersistentContext(profil, {
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: [
    '--no-sandbox',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
  ],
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
  const charge = () => loadavg().map((valeur) => valeur.toFixed(2)).join(' ');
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
  console.log(
    `Référence : getAll IndexedDB nu du journal ${ms(nue.medianeMs)} ; SHA-256 seul des ${empreintes.nombre} entrées ${ms(empreintes.ms)}`,
  );
  console.log(`Charge moyenne à la fin : ${charge()}`);
} finally {
  await navigateur.close();
  serveur.close();
  rmSync(sortie, { recursive: true, force: true });
  rmSync(profil, { recursive: true, force: true });
}
