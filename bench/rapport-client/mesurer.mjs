// Monthly client report benchmark, over 10,000 records per module (or the number given):
//   - in Node (the interface's own code through Vite's module loader): grouping the client names, then
//     gathering the busiest client's month and laying it out as the report's document;
//   - in headless Chromium (Debian's /usr/bin/chromium through playwright-core), the report dialog built
//     as the application builds it and served on 127.0.0.1: from the click on "Générer" to the viewer's
//     first sheet drawn (two animation frames after it is in the page), first run (the viewer's chunk
//     fetched) and following runs. Goal: under 1 s.
// Figures only, no pass or fail. Usage: node bench/rapport-client/mesurer.mjs [NOMBRE]

import { loadavg } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { createServer } from 'vite';
import { lancerChromium, servirPageConstruite } from '../page-chromium.mjs';

const racine = resolve(fileURLToPath(new URL('../..', import.meta.url)));
const NOMBRE = Number(process.argv[2] ?? 10_000);
const RUNS = 5;
const mediane = (valeurs) => [...valeurs].sort((a, b) => a - b)[Math.floor(valeurs.length / 2)];
const figures = (valeurs) => `médiane ${mediane(valeurs).toFixed(0)} ms (min ${Math.min(...valeurs).toFixed(0)}, max ${Math.max(...valeurs).toFixed(0)})`;

console.log(
  `Charge de la machine (1, 5, 15 min) : ${loadavg()
    .map((v) => v.toFixed(2))
    .join(', ')}`,
);
console.log(`${NOMBRE} fiches par module, client « Maître Ludovic », novembre 2026`);

// ---- Node: the pure rules alone
const serveur = await createServer({ root: racine, configFile: false, logLevel: 'error', server: { middlewareMode: true, hmr: false }, appType: 'custom' });
try {
  const charger = (chemin) => serveur.ssrLoadModule(join(racine, chemin));
  const { fichesNombreuses } = await charger('bench/rapport-client/donnees.ts');
  const { groupesClients } = await charger('interface/documents/rapport-client/lectureFiches.ts');
  const { rassemblerRapport } = await charger('interface/documents/rapport-client/rassemblerRapport.ts');
  const { documentRapport } = await charger('interface/documents/rapport-client/documentRapport.ts');
  const { structureParDefaut } = await charger('interface/core/structure/structure.ts');
  const fiches = fichesNombreuses(NOMBRE);
  const groupement = [];
  const rassemblement = [];
  let lignes = 0;
  for (let run = 0; run < RUNS; run++) {
    let debut = performance.now();
    const groupes = groupesClients(fiches);
    groupement.push(performance.now() - debut);
    const groupe = groupes.find((g) => g.cle === 'maitre ludovic');
    debut = performance.now();
    const rapport = rassemblerRapport(
      groupe.libelle,
      { orthographes: groupe.orthographes.map((o) => o.texte), nomCourt: '' },
      { annee: 2026, mois: 11 },
      fiches,
    );
    const document = documentRapport(rapport, { structure: structureParDefaut(), devise: 'FCFA', dateDocument: '05/12/2026', orientation: 'portrait' });
    rassemblement.push(performance.now() - debut);
    lignes = document.sections.reduce((total, section) => total + section.lignes.length, 0);
  }
  console.log(`Node — groupement des noms de clients : ${figures(groupement)}`);
  console.log(`Node — rassemblement du mois et mise en forme (${lignes} lignes au rapport) : ${figures(rassemblement)}`);
} finally {
  await serveur.close();
}

// ---- Chromium: from "Générer" to the viewer drawn
process.env.NODE_ENV = 'production';
const page = await servirPageConstruite(fileURLToPath(new URL('.', import.meta.url)), 'velmor-bench-rapport-');
const { navigateur, fermer } = await lancerChromium({ viewport: { width: 1200, height: 800 } });
try {
  const onglet = await navigateur.newPage();
  onglet.on('pageerror', (erreur) => console.error('Erreur de la page :', erreur));
  const mesures = [];
  for (let run = 0; run < RUNS; run++) {
    // A fresh page each run but the first ones' cache: run 1 fetches the viewer's chunk as a new window would.
    await onglet.goto(`${page.adresse}?nombre=${NOMBRE}`);
    await onglet.waitForSelector('[data-testid="generer-rapport-client"]', { timeout: 120_000 });
    await onglet.selectOption('[data-testid="rapport-client"]', 'maitre ludovic');
    await onglet.selectOption('[data-testid="rapport-mois"]', '11');
    await onglet.selectOption('[data-testid="rapport-annee"]', '2026');
    mesures.push(
      await onglet.evaluate(
        () =>
          new Promise((fin) => {
            const debut = performance.now();
            const observateur = new MutationObserver(() => {
              if (!document.querySelector('[data-testid="visualiseur-rapport-client"] [data-testid="apercu-feuille-a4"]')) return;
              observateur.disconnect();
              requestAnimationFrame(() => requestAnimationFrame(() => fin(performance.now() - debut)));
            });
            observateur.observe(document.body, { childList: true, subtree: true });
            document.querySelector('[data-testid="generer-rapport-client"]').click();
          }),
      ),
    );
  }
  console.log(
    `Chromium ${navigateur.browser()?.version() ?? ''} — de « Générer » au visualiseur dessiné : 1er ${mesures[0].toFixed(0)} ms, ${figures(mesures.slice(1))} ; objectif < 1000 ms`,
  );
} finally {
  await fermer();
  page.fermer();
}
