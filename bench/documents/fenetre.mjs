// The documents in use, list statement of NOMBRE contracts (module 1, landscape), each figure the median
// of RUNS starts:
//   - from the click on the list's "Aperçu" to the viewer's first page drawn, first preview of the window
//     (the viewer's chunk fetched) and second (goal ≤ 500 ms);
//   - from the click on the viewer's "Enregistrer PDF" to the banner's message of the saved file drawn,
//     first document of the window (engine and fonts fetched) and second (goal ≤ 3 s, and no reload of the
//     engine for the later one);
//   - in the window, the host's bridge and file write alone for a file of the statement's size;
// first in the real desktop window (build/velmor-studio-cm under a private X server, driven through
// WebKitWebDriver; the PDF lands in the isolated Documents folder), then in headless Chromium
// (chromium.mjs). The records come in once through the module's "Importer CSV", as a user would bring
// them. Figures only, no pass or fail; `node bench/documents/mesurer.mjs` gives the PDF engine alone in Node.
// Usage: node bench/documents/fenetre.mjs [RUNS] [NOMBRE] [--fenetre-seule | --chromium-seul]
// (builds nothing: npx vite build, then the CMake build; VELMOR_E2E_BINAIRE names another executable)

import { execFileSync } from 'node:child_process';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { runnerImport } from 'vite';
import { mesurerChromium } from './chromium.mjs';
import { imprimerFigures } from './figures.mjs';
import { attendreListe, compteListe, importerCsv, mesurerDocuments, mesurerEnregistrementSeul } from './parcours.mjs';

const racineDepot = fileURLToPath(new URL('../..', import.meta.url));
const binaire = process.env.VELMOR_E2E_BINAIRE ?? join(racineDepot, 'build', 'velmor-studio-cm');
const [RUNS = 3, NOMBRE = 1000] = process.argv
  .slice(2)
  .filter((a) => !a.startsWith('--'))
  .map(Number);
const fenetre = !process.argv.includes('--chromium-seul');
const navigateur = !process.argv.includes('--fenetre-seule');
// Size of the 1,000-row landscape statement's PDF (bench/documents/mesurer.mjs prints it).
const TAILLE_PDF = 540 * 1024;

const { module: fichiers } = await runnerImport(join(racineDepot, 'bench', 'documents', 'csvNombreux.ts'));
const texte = fichiers.csvNombreux(NOMBRE);
const charge = () => `${readFileSync('/proc/loadavg', 'utf8').split(' ')[0]} sur ${execFileSync('nproc', { encoding: 'utf8' }).trim()} cœurs`;
console.log(`État de ${NOMBRE} contrats (module 1, paysage) — charge de la machine (1 min) : ${charge()}`);

/** The driver of parcours.mjs over a window's WebDriver session. */
const piloteFenetre = (s) => ({
  executer: (corps, ...args) => s.executer(corps, ...args),
  attendreQue: (condition, delaiMs) => s.attendreQue(condition, delaiMs),
  // Started by a short script and awaited by polling, so that no measure depends on the driver's script timeout.
  async mesurer(corps, ...args) {
    await s.executer(
      `window.__mesureDocuments = undefined;
       (function () { ${corps} }).apply(null, [...arguments, (resultat) => { window.__mesureDocuments = resultat; }]);`,
      ...args,
    );
    await s.attendreQue('window.__mesureDocuments !== undefined', 120_000);
    return s.executer('return window.__mesureDocuments;');
  },
});

async function mesurerFenetre() {
  if (!existsSync(binaire)) throw new Error(`${binaire} absent : construisez-le (npx vite build puis CMake)`);
  const { module: pilotage } = await runnerImport(join(racineDepot, 'e2e', 'hote-bureau-pilote.ts'));
  const { demarrerXvfb, demarrerPilote, environnementIsole, SessionFenetre } = pilotage;
  const { module: actions } = await runnerImport(join(racineDepot, 'e2e', 'actions-fenetre.ts'));
  const { cliquer, deverrouiller, saisir, PIN } = actions;

  const racine = await mkdtemp(join(tmpdir(), 'velmor-bench-documents-'));
  const xvfb = await demarrerXvfb();
  const pilote = await demarrerPilote(await environnementIsole(racine, xvfb.affichage));
  const ouvrir = async () => {
    const s = await SessionFenetre.ouvrir(pilote.url, binaire);
    await s.redimensionner(1200, 800);
    return s;
  };
  const mesures = [];
  const ponts = [];
  try {
    // Preparation (not measured): the owner, and the contracts through the module's CSV import.
    let s = await ouvrir();
    await saisir(s, 'champ-identifiant', 'Mireille');
    await saisir(s, 'champ-pin', PIN);
    await cliquer(s, 'bouton-creer-proprietaire');
    await cliquer(s, 'nav-module1');
    console.log(`Fenêtre de bureau (${binaire}) : import — « ${await importerCsv(piloteFenetre(s), texte)} »`);
    await s.fermer();

    for (let run = 0; run < RUNS; run++) {
      s = await ouvrir();
      await deverrouiller(s);
      await cliquer(s, 'nav-module1');
      await attendreListe(piloteFenetre(s));
      if (run === 0) console.log(`  liste : « ${await compteListe(piloteFenetre(s))} »`);
      mesures.push(await mesurerDocuments(piloteFenetre(s)));
      ponts.push(await mesurerEnregistrementSeul(piloteFenetre(s), TAILLE_PDF));
      await s.fermer();
    }
    const ms = ponts.map((p) => p.ms).sort((a, b) => a - b);
    console.log(
      `  Pont et écriture par l'hôte seuls, fichier de ${TAILLE_PDF / 1024} Kio (la taille de l'état) : médiane ${Math.round(ms[Math.floor(ms.length / 2)])} ms` +
        (ponts[0].erreur ? ` — ${ponts[0].erreur}` : ''),
    );
    const documents = join(racine, 'profil', 'Documents');
    const pdfs = existsSync(documents) ? readdirSync(documents, { recursive: true }).filter((f) => String(f).endsWith('.pdf')) : [];
    console.log(`  ${pdfs.length} PDF dans le dossier Documents isolé`);
  } finally {
    await pilote.arreter();
    await xvfb.arreter();
    await rm(racine, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  }
  return mesures;
}

if (fenetre) imprimerFigures(`Fenêtre de bureau (WebKitGTK), ${NOMBRE} contrats`, await mesurerFenetre());
if (navigateur) imprimerFigures(`Chromium sans écran, ${NOMBRE} contrats`, await mesurerChromium(texte, RUNS));
console.log(`Charge de la machine à la fin (1 min) : ${charge()}`);
