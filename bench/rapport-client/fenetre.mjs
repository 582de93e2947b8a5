// Monthly client report in the real desktop window (build/velmor-studio-cm under a private X server, driven
// through WebKitWebDriver), over the same records as mesurer.mjs: NOMBRE records per module (10,000 by
// default) written straight into the window's store once the owner exists, then, each figure the median of
// RUNS reports of "Maître Ludovic" for November 2026:
//   - from the click on the home dashboard's "Rapport client mensuel" to the chooser ready (every record
//     read and the client names grouped);
//   - from the click on "Générer" to the viewer's first sheet drawn (two animation frames after it is in
//     the page); the first run fetches the viewer's code. Goal: under 1 s.
// Figures only, no pass or fail. Usage: node bench/rapport-client/fenetre.mjs [NOMBRE] [RUNS]
// (builds nothing: npx vite build, then the CMake build; VELMOR_E2E_BINAIRE names another executable)

import { existsSync } from 'node:fs';
import { mkdtemp, rm } from 'node:fs/promises';
import { loadavg, tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { runnerImport } from 'vite';

const racineDepot = fileURLToPath(new URL('../..', import.meta.url));
const binaire = process.env.VELMOR_E2E_BINAIRE ?? join(racineDepot, 'build', 'velmor-studio-cm');
const [NOMBRE = 10_000, RUNS = 5] = process.argv.slice(2).map(Number);
const TRANCHE = 2_000;
const mediane = (valeurs) => [...valeurs].sort((a, b) => a - b)[Math.floor(valeurs.length / 2)];
const figures = (valeurs) => `médiane ${mediane(valeurs).toFixed(0)} ms (min ${Math.min(...valeurs).toFixed(0)}, max ${Math.max(...valeurs).toFixed(0)})`;
const importer = async (chemin) => (await runnerImport(join(racineDepot, chemin))).module;

if (!existsSync(binaire)) throw new Error(`${binaire} absent : construisez-le (npx vite build puis CMake)`);
console.log(
  `Charge de la machine (1, 5, 15 min) : ${loadavg()
    .map((v) => v.toFixed(2))
    .join(', ')}`,
);

const { fichesNombreuses } = await importer('bench/rapport-client/donnees.ts');
const { TABLES_MODULES } = await importer('interface/definitions/partagees.ts');
const { NOM_BASE } = await importer('interface/core/stockage/schema.ts');
const { demarrerXvfb, demarrerPilote, environnementIsole, SessionFenetre } = await importer('e2e/hote-bureau-pilote.ts');
const { cliquer, creerProprietaire, deverrouiller, saisir } = await importer('e2e/actions-fenetre.ts');

/** Puts `fiches` into `table` of the window's store, as stored records of this device. */
async function ecrireFiches(s, table, fiches) {
  for (let debut = 0; debut < fiches.length; debut += TRANCHE) {
    const tranche = fiches.slice(debut, debut + TRANCHE).map((fiche) => ({ ...fiche, version: 1, est_exemple: false }));
    const erreur = await s.executerAsynchrone(
      `const [nomBase, table, fiches, fin] = arguments;
       const ouverture = indexedDB.open(nomBase);
       ouverture.onerror = () => fin('ouverture refusée');
       ouverture.onsuccess = () => {
         const base = ouverture.result;
         const t = base.transaction(table, 'readwrite');
         for (const fiche of fiches) t.objectStore(table).put(fiche);
         t.oncomplete = () => { base.close(); fin(null); };
         t.onerror = () => { base.close(); fin(String(t.error)); };
       };`,
      NOM_BASE,
      table,
      tranche,
    );
    if (erreur) throw new Error(`${table} : ${erreur}`);
  }
}

/** Runs `corps` (its last argument ends it with a figure) and polls for its figure: no driver script timeout. */
async function mesurer(s, corps) {
  await s.executer(`window.__mesureRapport = undefined; (function () { ${corps} })((resultat) => { window.__mesureRapport = resultat; });`);
  await s.attendreQue('window.__mesureRapport !== undefined', 120_000);
  return s.executer('return window.__mesureRapport;');
}

/** From a click on the element `idClic` to `pret` true, two frames after. */
const jusqua = (idClic, pret) => `
  const fin = arguments[0];
  const debut = performance.now();
  const verifier = () => {
    if (!(${pret})) return false;
    requestAnimationFrame(() => requestAnimationFrame(() => fin(performance.now() - debut)));
    return true;
  };
  const observateur = new MutationObserver(() => { if (verifier()) observateur.disconnect(); });
  observateur.observe(document.body, { childList: true, subtree: true, attributes: true });
  document.querySelector('[data-testid="${idClic}"]').click();`;

const racine = await mkdtemp(join(tmpdir(), 'velmor-bench-rapport-'));
const xvfb = await demarrerXvfb();
const pilote = await demarrerPilote(await environnementIsole(racine, xvfb.affichage));
try {
  let s = await SessionFenetre.ouvrir(pilote.url, binaire);
  await s.redimensionner(1200, 800);
  await creerProprietaire(s);
  const fiches = fichesNombreuses(NOMBRE);
  const debutEcriture = performance.now();
  for (const [module, table] of Object.entries(TABLES_MODULES)) await ecrireFiches(s, table, fiches[module]);
  console.log(
    `Fenêtre de bureau (${binaire}) : ${NOMBRE} fiches par module écrites en ${((performance.now() - debutEcriture) / 1000).toFixed(1)} s (préparation)`,
  );
  await s.fermer();

  // A new window, as after a restart: the store as the application finds it.
  s = await SessionFenetre.ouvrir(pilote.url, binaire);
  await s.redimensionner(1200, 800);
  await deverrouiller(s);
  const ouvertures = [];
  const generations = [];
  for (let run = 0; run < RUNS; run++) {
    await s.attendreQue(`document.querySelector('[data-testid="btn-rapport-client"]')`, 60_000);
    ouvertures.push(await mesurer(s, jusqua('btn-rapport-client', `document.querySelector('[data-testid="rapport-client"] option[value="maitre ludovic"]')`)));
    await saisir(s, 'rapport-client', 'maitre ludovic');
    await saisir(s, 'rapport-mois', '11');
    await saisir(s, 'rapport-annee', '2026');
    generations.push(
      await mesurer(
        s,
        jusqua('generer-rapport-client', `document.querySelector('[data-testid="visualiseur-rapport-client"] [data-testid="apercu-feuille-a4"]')`),
      ),
    );
    await cliquer(s, 'fermer-apercu');
    // The chooser stays open behind the viewer: "Annuler" closes it.
    await s.executer(`document.querySelector('[data-testid="choix-rapport-client"] button:not([type="submit"])')?.click();`);
    await s.attendreQue(`!document.querySelector('[data-testid="choix-rapport-client"]')`);
  }
  console.log(`  « Rapport client mensuel » → choix prêt (fiches lues, noms groupés) : 1er ${ouvertures[0].toFixed(0)} ms, ${figures(ouvertures.slice(1))}`);
  console.log(`  « Générer » → visualiseur dessiné : 1er ${generations[0].toFixed(0)} ms, ${figures(generations.slice(1))} ; objectif < 1000 ms`);
  await s.fermer();
} finally {
  await pilote.arreter();
  await xvfb.arreter();
  await rm(racine, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
}
console.log(
  `Charge de la machine à la fin (1, 5, 15 min) : ${loadavg()
    .map((v) => v.toFixed(2))
    .join(', ')}`,
);
