// Time of one credential hash (PBKDF2-HMAC-SHA-256, 600 000 iterations) in headless Chromium: through
// WebCrypto on a secure page (127.0.0.1), through the JavaScript fallback on the same page, and through
// whatever the application picks on an insecure page (a LAN-like host name over plain HTTP, where
// crypto.subtle does not exist). Python's hashlib (OpenSSL) on the same input is the reference. Each figure
// is the median of RUNS runs, with the longest pause of the page's event loop during the derivation.
// Usage: node bench/comptes/mesurer.mjs [RUNS]

import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { ARGUMENTS_CHROMIUM, servirPageConstruite } from '../page-chromium.mjs';

const ici = fileURLToPath(new URL('.', import.meta.url));
const RUNS = Number(process.argv[2] ?? 5);
const PIN = '482915';
const HOTE_LAN = 'velmor.test';

const site = await servirPageConstruite(ici, 'velmor-mesure-comptes-');
const { port } = site;

const navigateur = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: [...ARGUMENTS_CHROMIUM, `--host-resolver-rules=MAP ${HOTE_LAN} 127.0.0.1`],
});

const mediane = (valeurs) => {
  const triees = [...valeurs].sort((a, b) => a - b);
  return triees[Math.floor(triees.length / 2)];
};
const ms = (valeur) => `${valeur.toFixed(0)} ms`;

async function ouvrir(hote) {
  const page = await navigateur.newPage();
  page.on('pageerror', (erreur) => console.error('Erreur de la page :', erreur));
  await page.goto(`http://${hote}:${port}/`);
  await page.waitForFunction(() => window.mesures !== undefined);
  return page;
}

async function serie(page, nom, sel) {
  const resultats = [];
  for (let i = 0; i < RUNS; i++) resultats.push(await page.evaluate(([n, p, s]) => window.mesures[n](p, s), [nom, PIN, sel]));
  const hashes = new Set(resultats.map((r) => r.hash));
  return {
    ms: mediane(resultats.map((r) => r.ms)),
    pauseMaxMs: Math.max(...resultats.map((r) => r.pauseMaxMs)),
    hash: hashes.size === 1 ? [...hashes][0] : 'DIFFÉRENTS',
  };
}

function reference(sel) {
  const script =
    'import hashlib,sys,time\n' +
    'pin,sel,n=sys.argv[1],bytes.fromhex(sys.argv[2]),int(sys.argv[3])\n' +
    'ts=[]\n' +
    'for _ in range(n):\n' +
    '  t=time.perf_counter();h=hashlib.pbkdf2_hmac("sha256",pin.encode(),sel,600000,32).hex();ts.append((time.perf_counter()-t)*1000)\n' +
    'ts.sort();print(h,ts[len(ts)//2])\n';
  const [hash, duree] = execFileSync('python3', ['-c', script, PIN, sel, String(RUNS)], { encoding: 'utf8' })
    .trim()
    .split(' ');
  return { hash, ms: Number(duree) };
}

try {
  const sur = await ouvrir('127.0.0.1');
  const sel = await sur.evaluate(() => window.mesures.sel());
  const ref = reference(sel);
  console.log(`Chromium ${navigateur.version()} — PBKDF2-HMAC-SHA-256, 600 000 itérations, médiane de ${RUNS}`);
  console.log(`Référence Python hashlib (OpenSSL) : ${ms(ref.ms)}`);

  const afficher = (libelle, r) => {
    const accord = r.hash === ref.hash ? 'même hash que la référence' : 'HASH DIFFÉRENT de la référence';
    console.log(`${libelle} : ${ms(r.ms)} (${(r.ms / ref.ms).toFixed(1)} × référence), pause max de la page ${ms(r.pauseMaxMs)}, ${accord}`);
  };
  // One page at a time: a page left in the background gets its timers slowed down.
  afficher('WebCrypto (127.0.0.1, contexte sûr)', await serie(sur, 'webcrypto', sel));
  afficher('Repli JavaScript (127.0.0.1)', await serie(sur, 'repli', sel));
  await sur.close();
  const lan = await ouvrir(HOTE_LAN);
  const contexte = await lan.evaluate(() => window.mesures.contexte());
  afficher(`hacherSecret sur http://${HOTE_LAN} (contexte sûr : ${contexte.sur}, crypto.subtle : ${contexte.subtle})`, await serie(lan, 'hacherSecret', sel));
} finally {
  await navigateur.close();
  site.fermer();
}
