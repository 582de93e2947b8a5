// The encrypted backup of a full profile: NOMBRE records over the five module tables and a logo of about
// 1 MB in the organisation profile. For each engine, each figure the median of RUNS:
//   - the envelope's size on disk;
//   - the export, from the click on "Chiffrer et enregistrer" to the message of the saved file, and the
//     restore, from the click on "Déchiffrer et restaurer" to the message of the restored records;
//   - a lone PBKDF2-HMAC-SHA-256 of 600,000 iterations through WebCrypto in the same page, the part of
//     each flow that is key derivation, so that "beyond the derivation" is the flow minus it;
//   - how long the page's main thread stayed busy meanwhile: the longest gap between two turns of a
//     zero-delay timer, and in Chromium the longest task of the Long Tasks API (WebKitGTK has no such API);
//   - for scale, the store's floor in the same run: the records put in one transaction per table.
// First in the real desktop window (build/velmor-studio-cm under a private X server, driven through
// WebKitWebDriver, the file written by the host under the isolated Documents folder, the records written
// straight into the window's store and the logo chosen in the settings screen), then in headless Chromium
// (chromium.mjs: the backup's functions in a page of their own, the file kept from the browser download).
// Figures only, no pass or fail. Goals noted with the issue: export and restore each under 3 s beyond the
// key derivation, and the page answering while the key is derived.
// Usage: node bench/sauvegarde/mesurer.mjs [RUNS=3] [NOMBRE=10000] [--fenetre-seule | --chromium-seul]
// (builds nothing for the window: npx vite build, then the CMake build; VELMOR_E2E_BINAIRE names another executable)

import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync, statSync } from 'node:fs';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { runnerImport } from 'vite';
import { mesurerChromium } from './chromium.mjs';

const racineDepot = fileURLToPath(new URL('../..', import.meta.url));
const binaire = process.env.VELMOR_E2E_BINAIRE ?? join(racineDepot, 'build', 'velmor-studio-cm');
const [RUNS = 3, NOMBRE = 10_000] = process.argv
  .slice(2)
  .filter((a) => !a.startsWith('--'))
  .map(Number);
const fenetre = !process.argv.includes('--chromium-seul');
const navigateur = !process.argv.includes('--fenetre-seule');
const PHRASE = 'Phrase de mesure 2026';
const NOM_BASE = 'velmor_com_velmor_studio_cm';
/** Text handed to the window per WebDriver call when the backup file is given back to the page. */
const MORCEAU = 4 * 1024 * 1024;

const charge = () => `${readFileSync('/proc/loadavg', 'utf8').split(' ')[0]} sur ${execFileSync('nproc', { encoding: 'utf8' }).trim()} cœurs`;
const mediane = (valeurs) => [...valeurs].sort((a, b) => a - b)[Math.floor(valeurs.length / 2)];
const ms = (valeur) => `${Math.round(valeur)} ms`;
const mio = (octets) => `${(octets / 1048576).toFixed(1)} Mio`;

const { module: donnees } = await runnerImport(join(racineDepot, 'bench', 'sauvegarde', 'donnees.ts'));
const { module: png } = await runnerImport(join(racineDepot, 'bench', 'sauvegarde', 'png.ts'));
const logo = png.logoPng();
const logoDataUrl = `data:image/png;base64,${logo.toString('base64')}`;

/**
 * In the page: clicks `idBouton`, then notes the time until the settings message matches `motif`, and
 * the longest gap between two turns of a zero-delay timer meanwhile. Started by a short script and
 * awaited by polling, so that no measure depends on the driver's script timeout.
 */
const MESURE_CLIC = `
  const [idBouton, motif] = arguments;
  window.__mesure = undefined;
  const attendu = new RegExp(motif);
  let actif = true, pire = 0, dernier = performance.now();
  const battre = () => { const t = performance.now(); pire = Math.max(pire, t - dernier); dernier = t; if (actif) setTimeout(battre, 0); };
  const debut = performance.now();
  const observateur = new MutationObserver(() => {
    const message = document.querySelector('[data-testid="message-parametres"] span');
    if (!message || !attendu.test(message.textContent)) return;
    actif = false; observateur.disconnect();
    window.__mesure = { ms: performance.now() - debut, attenteMs: pire, message: message.textContent };
  });
  observateur.observe(document.body, { subtree: true, childList: true, characterData: true });
  setTimeout(battre, 0);
  document.querySelector('[data-testid="' + idBouton + '"]').click();`;

/** In the page: a lone WebCrypto PBKDF2 of 600,000 iterations, with the same timer watching. */
const MESURE_DERIVATION = `
  window.__mesure = undefined;
  let actif = true, pire = 0, dernier = performance.now();
  const battre = () => { const t = performance.now(); pire = Math.max(pire, t - dernier); dernier = t; if (actif) setTimeout(battre, 0); };
  setTimeout(battre, 0);
  const debut = performance.now();
  crypto.subtle.importKey('raw', new TextEncoder().encode('phrase de mesure'), 'PBKDF2', false, ['deriveBits'])
    .then((cle) => crypto.subtle.deriveBits({ name: 'PBKDF2', hash: 'SHA-256', salt: crypto.getRandomValues(new Uint8Array(16)), iterations: 600000 }, cle, 256))
    .then(() => { actif = false; window.__mesure = { ms: performance.now() - debut, attenteMs: pire }; },
          (e) => { actif = false; window.__mesure = { erreur: String(e) }; });`;

async function mesurerFenetre() {
  if (!existsSync(binaire)) throw new Error(`${binaire} absent : construisez-le (npx vite build puis CMake)`);
  const { module: pilotage } = await runnerImport(join(racineDepot, 'e2e', 'hote-bureau-pilote.ts'));
  const { demarrerXvfb, demarrerPilote, environnementIsole, SessionFenetre } = pilotage;
  const { module: actions } = await runnerImport(join(racineDepot, 'e2e', 'actions-fenetre.ts'));
  const { cliquer, saisir, PIN } = actions;

  const racine = await mkdtemp(join(tmpdir(), 'velmor-bench-sauvegarde-'));
  const xvfb = await demarrerXvfb();
  const pilote = await demarrerPilote(await environnementIsole(racine, xvfb.affichage));
  const mesures = { derivations: [], exports: [], restaurations: [], octets: [], remplissageMs: NaN };
  try {
    const s = await SessionFenetre.ouvrir(pilote.url, binaire);
    const lancer = async (script, ...args) => {
      await s.executer(script, ...args);
      await s.attendreQue('window.__mesure !== undefined', 600_000);
      const mesure = await s.executer('return window.__mesure;');
      if (mesure.erreur) throw new Error(mesure.erreur);
      return mesure;
    };
    await s.redimensionner(1200, 800);
    await s.attendreQue(`document.querySelector('[data-testid="ecran-initialisation"]')`, 60_000);
    await saisir(s, 'champ-identifiant', 'Mireille');
    await saisir(s, 'champ-pin', PIN);
    await cliquer(s, 'bouton-creer-proprietaire');
    await s.attendreQue(`document.querySelector('[data-testid="tableau-de-bord"]')`, 60_000);

    // Preparation: the records straight into the window's store (timed: the floor), then the logo chosen
    // in the settings screen as a user would, which also makes it the profile in memory.
    mesures.remplissageMs = (
      await lancer(
        `const [nomBase, parTable] = arguments;
         window.__mesure = undefined;
         const ouverture = indexedDB.open(nomBase);
         ouverture.onerror = () => { window.__mesure = { erreur: String(ouverture.error) }; };
         ouverture.onsuccess = () => {
           const base = ouverture.result; const debut = performance.now(); let restantes = Object.keys(parTable).length;
           for (const [table, fiches] of Object.entries(parTable)) {
             const t = base.transaction(table, 'readwrite');
             for (const f of fiches) t.objectStore(table).put(f);
             t.oncomplete = () => { if (--restantes === 0) { base.close(); window.__mesure = { ms: performance.now() - debut }; } };
             t.onerror = () => { window.__mesure = { erreur: String(t.error) }; };
           }
         };`,
        NOM_BASE,
        donnees.fichesParTable(NOMBRE),
      )
    ).ms;
    await cliquer(s, 'bouton-parametres');
    await s.attendreQue(`document.querySelector('[data-testid="input-logo"]')`);
    await s.executer(
      `const octets = Uint8Array.from(atob(arguments[0]), (c) => c.charCodeAt(0));
       const champ = document.querySelector('[data-testid="input-logo"]');
       const choix = new DataTransfer();
       choix.items.add(new File([octets], 'logo.png', { type: 'image/png' }));
       champ.files = choix.files;
       champ.dispatchEvent(new Event('change', { bubbles: true }));`,
      logo.toString('base64'),
    );
    await s.attendreQue(`/^Visuel importé/.test(document.querySelector('[data-testid="message-parametres"] span')?.textContent ?? '')`, 60_000);

    for (let run = 0; run < RUNS; run++) {
      mesures.derivations.push(await lancer(MESURE_DERIVATION));

      await cliquer(s, 'btn-exporter-sauvegarde');
      await saisir(s, 'input-phrase-sauvegarde', PHRASE);
      const exporte = await lancer(MESURE_CLIC, 'confirmer-sauvegarde', '^Sauvegarde chiffrée AES-256-GCM créée\\. ');
      mesures.exports.push(exporte);
      const chemin = exporte.message.split('Fichier enregistré dans : ')[1];
      mesures.octets.push(statSync(chemin).size);

      // The file given back to the restore picker, in pieces the driver carries comfortably.
      const texte = readFileSync(chemin, 'utf8');
      await s.executer(`window.__morceaux = [];`);
      for (let debut = 0; debut < texte.length; debut += MORCEAU)
        await s.executer(`window.__morceaux.push(arguments[0]);`, texte.slice(debut, debut + MORCEAU));
      await s.executer(
        `const champ = document.querySelector('[data-testid="input-restaurer-sauvegarde"]');
         const choix = new DataTransfer();
         choix.items.add(new File(window.__morceaux, arguments[0], { type: 'application/json' }));
         window.__morceaux = undefined;
         champ.files = choix.files;
         champ.dispatchEvent(new Event('change', { bubbles: true }));`,
        chemin.split('/').pop(),
      );
      await s.attendreQue(`document.querySelector('[data-testid="input-phrase-sauvegarde"]')`, 60_000);
      await saisir(s, 'input-phrase-sauvegarde', PHRASE);
      mesures.restaurations.push(await lancer(MESURE_CLIC, 'confirmer-sauvegarde', '^Sauvegarde restaurée'));
    }
    mesures.message = mesures.restaurations[0].message;
    await s.fermer();
  } finally {
    await pilote.arreter();
    await xvfb.arreter();
    await rm(racine, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  }
  return mesures;
}

/** One engine's figures; `pireTache` gives the Long Tasks figure of each measure when the engine has it. */
function imprimer(titre, m, pireTache) {
  const derivation = mediane(m.derivations.map((d) => d.ms));
  const exportMs = mediane(m.exports.map((e) => e.ms));
  const restaurationMs = mediane(m.restaurations.map((r) => r.ms));
  const occupation = (liste) =>
    `plus longue attente du minuteur ${ms(Math.max(...liste.map((x) => x.attenteMs ?? x.occupation?.plusLongueAttenteMs)))}` +
    (pireTache ? `, plus longue tâche (Long Tasks) ${ms(Math.max(...liste.map(pireTache)))}` : '');
  console.log(`${titre} — ${NOMBRE} fiches et un logo de ${mio(logo.length)}, médianes de ${m.exports.length} :`);
  console.log(`  enveloppe : ${mio(mediane(m.octets))}`);
  console.log(`  dérivation PBKDF2 600 000 seule : ${ms(derivation)} — ${occupation(m.derivations)}`);
  console.log(`  export : ${ms(exportMs)}, soit ${ms(exportMs - derivation)} au-delà de la dérivation — ${occupation(m.exports)}`);
  console.log(`  restauration : ${ms(restaurationMs)}, soit ${ms(restaurationMs - derivation)} au-delà de la dérivation — ${occupation(m.restaurations)}`);
  if (m.message) console.log(`  « ${m.message} »`);
  const etapes = (liste) =>
    Object.entries(liste)
      .map(([nom, duree]) => `${nom} ${ms(duree)}`)
      .join(', ');
  if (m.etapes) console.log(`  étapes d'un export : ${etapes(m.etapes)}`);
  if (m.etapesRestauration) console.log(`  étapes d'une restauration : ${etapes(m.etapesRestauration)}`);
  console.log(`  référence : ${NOMBRE} put IndexedDB nus, une transaction par table : ${ms(m.remplissageMs)}`);
}

console.log(`Sauvegarde chiffrée — charge de la machine (1 min) : ${charge()}`);
if (fenetre) imprimer(`Fenêtre de bureau (WebKitGTK, ${binaire})`, await mesurerFenetre());
if (navigateur) {
  const m = await mesurerChromium({ nombre: NOMBRE, logoDataUrl, phrase: PHRASE, runs: RUNS });
  imprimer(`Chromium ${m.version} sans écran`, { ...m, octets: m.exports.map((e) => e.octets) }, (x) => x.occupation.plusLongueTacheMs);
}
console.log(`Charge de la machine à la fin (1 min) : ${charge()}`);
