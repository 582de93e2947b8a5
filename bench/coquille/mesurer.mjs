// Two figures of the real desktop window (build/velmor-studio-cm under a private X server, driven through
// WebKitWebDriver), each the median of RUNS starts on one installation that already has its owner and the
// example records:
//   - from the process start to the unlock screen drawn;
//   - from the PIN submitted to the home dashboard drawn with its counters.
// The page marks both screens in its performance timeline once painted; the process start is read from
// /proc (10 ms resolution). Reference in the same run: the time from process start to the page's time origin
// (the window and web view up, before any of the interface's code runs).
// Usage: node bench/coquille/mesurer.mjs [RUNS]   (builds nothing: run scripts/construire.sh first;
// VELMOR_E2E_BINAIRE names another executable)

import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { runnerImport } from 'vite';

const racineDepot = fileURLToPath(new URL('../..', import.meta.url));
const binaire = process.env.VELMOR_E2E_BINAIRE ?? join(racineDepot, 'build', 'velmor-studio-cm');
const RUNS = Number(process.argv[2] ?? 5);
const PIN = '482915';
const MARQUE_DEVERROUILLAGE = 'velmor-deverrouillage-affiche';
const MARQUE_ACCUEIL = 'velmor-accueil-affiche';

if (!existsSync(binaire)) {
  console.error(`${binaire} absent : lancez scripts/construire.sh`);
  process.exit(1);
}

// The end-to-end scenarios' driver, written in TypeScript, loaded through Vite.
const { module: pilotage } = await runnerImport(join(racineDepot, 'e2e', 'hote-bureau-pilote.ts'));
const { demarrerXvfb, demarrerPilote, environnementIsole, SessionFenetre } = pilotage;

/** Start instant (ms since 1970) of the newest process running `chemin`. */
function debutProcessus(chemin) {
  const pid = execFileSync('pgrep', ['-n', '-f', `^${chemin}`], { encoding: 'utf8' }).trim();
  const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
  const depuisDemarrage = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[19]);
  const tics = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));
  const btime = Number(/^btime (\d+)$/m.exec(readFileSync('/proc/stat', 'utf8'))[1]);
  return btime * 1000 + (depuisDemarrage * 1000) / tics;
}

const PAR_ID = `const par = (id) => document.querySelector('[data-testid="' + id + '"]');`;

async function saisir(s, testId, valeur) {
  await s.attendreQue(`document.querySelector('[data-testid="${testId}"]')`);
  await s.executer(
    `${PAR_ID} const champ = par(arguments[0]);
     Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(champ, arguments[1]);
     champ.dispatchEvent(new Event('input', { bubbles: true }));`,
    testId,
    valeur,
  );
}

async function cliquer(s, testId) {
  await s.attendreQue(`document.querySelector('[data-testid="${testId}"]')`);
  await s.executer(`${PAR_ID} par(arguments[0]).click();`, testId);
}

/** Waits for a mark and gives its instant in ms since 1970. */
async function instantMarque(s, nom) {
  await s.attendreQue(`performance.getEntriesByName('${nom}').length > 0`, 60_000);
  return s.executer(`return performance.timeOrigin + performance.getEntriesByName(arguments[0])[0].startTime;`, nom);
}

const mediane = (valeurs) => {
  const v = [...valeurs].sort((a, b) => a - b);
  return v.length % 2 ? v[(v.length - 1) / 2] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2;
};

const racine = await mkdtemp(join(tmpdir(), 'velmor-bench-coquille-'));
const xvfb = await demarrerXvfb();
const pilote = await demarrerPilote(await environnementIsole(racine, xvfb.affichage));

const mesures = { origine: [], deverrouillage: [], accueil: [] };
try {
  // Preparation (not measured): the owner and the examples, as after a first day of use.
  let s = await SessionFenetre.ouvrir(pilote.url, binaire);
  await saisir(s, 'champ-pin', PIN);
  await cliquer(s, 'bouton-creer-proprietaire');
  await cliquer(s, 'charger-exemples-accueil');
  await s.attendreQue(`document.querySelector('[data-testid="kpi-total-fiches"]')?.textContent === '15'`);
  await s.fermer();

  for (let run = 0; run <= RUNS; run++) {
    s = await SessionFenetre.ouvrir(pilote.url, binaire);
    const debut = debutProcessus(binaire);
    const deverrouillage = await instantMarque(s, MARQUE_DEVERROUILLAGE);
    const origine = await s.executer('return performance.timeOrigin;');
    await saisir(s, 'login-pin', PIN);
    // The PIN is submitted and the home awaited in the page itself.
    const accueil = await s.executerAsynchrone(
      `const fini = arguments[arguments.length - 1];
       const depart = performance.now();
       document.querySelector('[data-testid="bouton-deverrouiller"]').click();
       const attendre = () => {
         const m = performance.getEntriesByName('${MARQUE_ACCUEIL}');
         if (m.length) fini(m[0].startTime - depart); else setTimeout(attendre, 5);
       };
       attendre();`,
    );
    await s.fermer();
    if (run === 0) continue; // warm-up: the first start after the preparation fills the caches
    mesures.origine.push(origine - debut);
    mesures.deverrouillage.push(deverrouillage - debut);
    mesures.accueil.push(accueil);
  }
} finally {
  await pilote.arreter();
  await xvfb.arreter();
  await rm(racine, { recursive: true, force: true });
}

const ms = (v) => `${Math.round(v)} ms`;
const liste = (v) => v.map((x) => Math.round(x)).join(' ');
console.log(
  `Démarrage du processus → écran de déverrouillage dessiné, médiane de ${RUNS} : ${ms(mediane(mesures.deverrouillage))}  (mesures : ${liste(mesures.deverrouillage)})`,
);
console.log(
  `  dont démarrage du processus → origine de la page (fenêtre et moteur prêts) : ${ms(mediane(mesures.origine))}  (mesures : ${liste(mesures.origine)})`,
);
console.log(
  `PIN validé → tableau de bord dessiné avec ses compteurs, médiane de ${RUNS} : ${ms(mediane(mesures.accueil))}  (mesures : ${liste(mesures.accueil)})`,
);
console.log(
  `Charge de la machine (1 min) : ${readFileSync('/proc/loadavg', 'utf8').split(' ')[0]} sur ${execFileSync('nproc', { encoding: 'utf8' }).trim()} cœurs`,
);
