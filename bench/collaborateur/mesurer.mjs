// The collaborator's browser against a LAN server holding NOMBRE records (the headless LAN runner,
// build/velmor-lan-runner, serving the built interface on 127.0.0.1), in headless Chromium:
//   - sign-in to home: from the click on "Se connecter à l'équipe" to the home dashboard drawn with the
//     received counters, split into the credential hashing (until the sign-in answer) and the rest
//     (snapshot download, tables laid out, first paint); once from a LAN-like host name (plain HTTP, an
//     insecure context: the hashing runs in JavaScript) and once from 127.0.0.1 (WebCrypto);
//   - replay of FILE queued changes: the queue is put in the browser's storage, the page reloaded, and the
//     time taken from the first change sent to the queue emptied on screen; the longest main-thread task
//     during the replay (Long Tasks API) says whether the page stayed responsive.
// Figures only, no pass or fail. Goals noted with the issue: sign-in to home under 2 s, replay of 200 under
// 10 s, no pause over 100 ms.
// Usage: node bench/collaborateur/mesurer.mjs [NOMBRE=10000] [FILE=200]
// (builds nothing: npx vite build, then the CMake build; VELMOR_LAN_RUNNER names another runner)

import { execFileSync, spawn } from 'node:child_process';
import { pbkdf2Sync, randomUUID } from 'node:crypto';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { ARGUMENTS_CHROMIUM } from '../page-chromium.mjs';

const racineDepot = fileURLToPath(new URL('../..', import.meta.url));
const runner = process.env.VELMOR_LAN_RUNNER ?? join(racineDepot, 'build', 'velmor-lan-runner');
const [NOMBRE = 10_000, FILE = 200] = process.argv.slice(2).map(Number);
const HOTE_LAN = 'velmor.test';
const COMPTE = { identifiant: 'bench', motDePasse: 'banc-collaborateur', pin: '246810', sel: '5'.repeat(32) };
const TABLE = 'contrats_social_media';

const charge = () => `${readFileSync('/proc/loadavg', 'utf8').split(' ')[0]} sur ${execFileSync('nproc', { encoding: 'utf8' }).trim()} cœurs`;
const hacher = (secret) => pbkdf2Sync(Buffer.from(secret, 'utf8'), Buffer.from(COMPTE.sel, 'hex'), 600_000, 32, 'sha256').toString('hex');
const ms = (valeur) => `${Math.round(valeur)} ms`;

if (!existsSync(runner)) throw new Error(`${runner} absent : lancez scripts/construire.sh`);
const dossier = mkdtempSync(join(tmpdir(), 'velmor-bench-collaborateur-'));
const fichierSnapshot = join(dossier, 'snapshot.json');
execFileSync(process.execPath, [join(racineDepot, 'bench', 'lan', 'snapshot_bench.mjs'), fichierSnapshot, String(NOMBRE)]);
const snapshot = JSON.parse(readFileSync(fichierSnapshot, 'utf8'));
Object.assign(snapshot.comptes[0], {
  identifiant: COMPTE.identifiant,
  sel_hex: COMPTE.sel,
  pin_hash_hex: hacher(COMPTE.pin),
  mot_de_passe_hash_hex: hacher(COMPTE.motDePasse),
});
writeFileSync(fichierSnapshot, JSON.stringify(snapshot));

const serveur = spawn(runner, [fichierSnapshot, '0'], {
  env: { ...process.env, LOCALAPPDATA: join(dossier, 'donnees'), VELMOR_HOTES_AUTORISES_TEST: HOTE_LAN },
  stdio: ['ignore', 'pipe', 'inherit'],
});
const { port } = JSON.parse(
  await new Promise((ok, echec) => {
    createInterface({ input: serveur.stdout }).once('line', ok);
    serveur.once('exit', (code) => echec(new Error(`runner arrêté (${code})`)));
  }),
);

const navigateur = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: [...ARGUMENTS_CHROMIUM, `--host-resolver-rules=MAP ${HOTE_LAN} 127.0.0.1`],
});

/** Every main-thread task over 50 ms, kept by the page from its first script on. */
const OBSERVER_TACHES = () => {
  window.__tachesLongues = [];
  new PerformanceObserver((liste) => {
    for (const e of liste.getEntries()) window.__tachesLongues.push({ debut: e.startTime, duree: e.duration });
  }).observe({ type: 'longtask', buffered: true });
};

async function connexion(hote) {
  const contexte = await navigateur.newContext({ viewport: { width: 1200, height: 800 } });
  await contexte.addInitScript(OBSERVER_TACHES);
  const page = await contexte.newPage();
  await page.goto(`http://${hote}:${port}/`);
  await page.getByTestId('onglet-connexion-directe').click();
  await page.getByTestId('wifi-login-identifiant').fill(COMPTE.identifiant);
  await page.getByTestId('wifi-login-mdp').fill(COMPTE.motDePasse);
  await page.getByTestId('wifi-login-pin').fill(COMPTE.pin);
  const reponseConnexion = page.waitForResponse((r) => r.url().endsWith('/api/wifi/login'));
  const debut = await page.evaluate(() => performance.now());
  await page.getByTestId('btn-connexion-collaborateur-wifi').click();
  await reponseConnexion;
  const connecte = await page.evaluate(() => performance.now());
  // Home drawn with the counters of the received tables (the total of records shown on the dashboard).
  await page.waitForFunction(
    (attendu) => {
      const accueil = document.querySelector('[data-testid="tableau-de-bord"]');
      if (!accueil) return false;
      const total = accueil.querySelector('[data-testid="kpi-total-fiches"]')?.textContent ?? '';
      return Number(total.replace(/\D/g, '')) >= attendu;
    },
    NOMBRE,
    { polling: 'raf', timeout: 60_000 },
  );
  const dessine = await page.evaluate(() => new Promise((ok) => requestAnimationFrame(() => ok(performance.now()))));
  const snapshotRecu = await page.evaluate(() => {
    const e = performance.getEntriesByType('resource').find((r) => r.name.endsWith('/api/wifi/snapshot'));
    return e ? { duree: e.responseEnd - e.requestStart, octets: e.encodedBodySize } : null;
  });
  return { contexte, page, total: dessine - debut, hachage: connecte - debut, reste: dessine - connecte, snapshotRecu };
}

console.log(`Collaborateur — ${NOMBRE} fiches sur le serveur, file de ${FILE} modifications ; charge ${charge()}`);
for (const hote of [HOTE_LAN, '127.0.0.1']) {
  const { contexte, page, total, hachage, reste, snapshotRecu } = await connexion(hote);
  const sur = await page.evaluate(() => window.isSecureContext);
  console.log(
    `connexion → accueil (${hote}, ${sur ? 'WebCrypto' : 'hachage JavaScript'}) : ${ms(total)} ` +
      `(identifiants hachés et connexion ${ms(hachage)}, instantané + tables + premier affichage ${ms(reste)}` +
      (snapshotRecu ? `, dont téléchargement ${ms(snapshotRecu.duree)} pour ${Math.round(snapshotRecu.octets / 1024)} Kio transférés)` : ')'),
  );

  // Signed in and left alone: the background cycle reads the whole snapshot every 4 seconds.
  const debutRepos = await page.evaluate(() => performance.now());
  await page.waitForTimeout(12_500);
  const repos = await page.evaluate((depuis) => window.__tachesLongues.filter((t) => t.debut >= depuis), debutRepos);
  console.log(
    `au repos pendant 12,5 s (3 cycles) : plus longue tâche ${ms(repos.reduce((max, t) => Math.max(max, t.duree), 0))} ` +
      `(${repos.length} tâches de plus de 50 ms)`,
  );

  if (hote === HOTE_LAN) {
    // The replay: FILE new contracts queued as if saved while the network was away, then a reload (the
    // same tab keeps its token) and the cycle sends them.
    const file = Array.from({ length: FILE }, (_, i) => ({
      op_uuid: randomUUID(),
      type: 'upsert',
      table: TABLE,
      record: { id: randomUUID(), numero_contrat: `CON-FILE-${i}`, nom_client: `Client en attente ${i}`, quantite: 1, prix_unitaire: 50000 },
      cree_le: new Date().toISOString(),
    }));
    await page.evaluate((texte) => localStorage.setItem('velmor-wifi-offline-queue', texte), JSON.stringify(file));
    const envois = [];
    page.on('request', (r) => r.url().endsWith('/api/wifi/mutate') && envois.push(Date.now()));
    await page.reload();
    await page
      .getByTestId('compteur-brouillons-wifi')
      .waitFor({ timeout: 60_000 })
      .catch(() => undefined);
    await page.getByTestId('btn-sync-wifi-maintenant').click();
    await page.waitForFunction(() => !document.querySelector('[data-testid="compteur-brouillons-wifi"]'), null, { timeout: 120_000 });
    const fin = Date.now();
    // The snapshot read at the end of the replay belongs to it.
    await page.waitForTimeout(1000);
    const debutRejeu = await page.evaluate(() => performance.timeOrigin);
    const taches = await page.evaluate((depuis) => window.__tachesLongues.filter((t) => performance.timeOrigin + t.debut >= depuis), envois[0] ?? debutRejeu);
    const pire = taches.reduce((max, t) => Math.max(max, t.duree), 0);
    console.log(
      `rejeu de ${FILE} modifications : ${ms(fin - (envois[0] ?? fin))} (${envois.length} envois), ` +
        `plus longue tâche pendant le rejeu ${ms(pire)} (${taches.length} tâches de plus de 50 ms)`,
    );
  }
  await contexte.close();
}

await navigateur.close();
serveur.kill('SIGTERM');
await new Promise((ok) => serveur.once('exit', ok));
rmSync(dossier, { recursive: true, force: true });
