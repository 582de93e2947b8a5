// The team's two-second cycle under load, in the real desktop window (build/velmor-studio-cm under a
// private X server, driven through WebKitWebDriver):
//   - NOMBRE records in the five module tables of the owner's store, COLLABORATEURS collaborators signed in
//     over HTTP on 127.0.0.1, each saving one record per second (an upsert of one of its own records);
//   - the time of one pull-apply-publish cycle in the window (the cycle's own "velmor-cycle-wifi" measure),
//     median, 95th percentile and worst;
//   - the server's answer time to GET /api/wifi/snapshot while the owner keeps publishing (one collaborator
//     asks back to back, 100 ms apart), median, 95th percentile and worst;
//   - the same cycle once nobody changes anything (reading and publishing the snapshot alone);
//   - for scale, in the same window and run: IndexedDB getAll of the NOMBRE records (the floor of
//     ENGINEERING.md is ≈ 300 ms for 10,000 in this engine).
// Figures only, no pass or fail. Goal noted with the issue: a cycle under 300 ms at 10,000 records.
// Usage: node bench/equipe/cycle.mjs [DUREE_S=30] [NOMBRE=10000] [COLLABORATEURS=8]
// (builds nothing: npx vite build, then the CMake build; VELMOR_E2E_BINAIRE names another executable)

import { execFileSync } from 'node:child_process';
import { pbkdf2Sync, randomBytes, randomUUID } from 'node:crypto';
import { existsSync, readFileSync } from 'node:fs';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as attendre } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import { runnerImport } from 'vite';

const racineDepot = fileURLToPath(new URL('../..', import.meta.url));
const binaire = process.env.VELMOR_E2E_BINAIRE ?? join(racineDepot, 'build', 'velmor-studio-cm');
const [DUREE_S = 30, NOMBRE = 10_000, COLLABORATEURS = 8] = process.argv.slice(2).map(Number);
const PIN_PROPRIETAIRE = '482915';
const PIN = '246810';
const MOT_DE_PASSE = 'banc-equipe';
const TABLES = ['contrats_social_media', 'calendrier_editorial_cm', 'campagnes_ads_cm', 'marques_partenaires_cm', 'caisse_studio_cm'];
const NOM_BASE = 'velmor_com_velmor_studio_cm';
const MESURE_CYCLE = 'velmor-cycle-wifi';

const charge = () => `${readFileSync('/proc/loadavg', 'utf8').split(' ')[0]} sur ${execFileSync('nproc', { encoding: 'utf8' }).trim()} cœurs`;
const hacher = (secret, sel) => pbkdf2Sync(Buffer.from(secret, 'utf8'), Buffer.from(sel, 'hex'), 600_000, 32, 'sha256').toString('hex');

function centile(valeurs, p) {
  const triees = [...valeurs].sort((a, b) => a - b);
  if (triees.length === 0) return NaN;
  return triees[Math.min(triees.length - 1, Math.max(0, Math.ceil((p / 100) * triees.length) - 1))];
}
const resume = (valeurs) =>
  `médiane ${centile(valeurs, 50).toFixed(1)} ms, p95 ${centile(valeurs, 95).toFixed(1)} ms, pire ${Math.max(...valeurs).toFixed(1)} ms (${valeurs.length} mesures)`;

/** A record shaped like the interface's, in table `table`. */
function fiche(table, i) {
  return {
    id: `banc-${String(i).padStart(6, '0')}-0000-4000-8000-000000000000`,
    op_uuid: `op-banc-${i}`,
    version_enregistrement: 1,
    cree_le: '2026-03-14T09:26:53.589Z',
    modifie_le: '2026-03-15T10:00:00.000Z',
    est_exemple: false,
    est_formation: false,
    numero_contrat: `CON-BANC-${i}`,
    nom_client: `Client ${i % 300}`,
    libelle_operation: `Opération numéro ${i} — règlement client`,
    date_debut: '14/03/2026',
    montant: 15000 + (i % 1000) * 250,
    statut: i % 3 === 0 ? 'Payé' : 'En attente',
    observations: 'Saisie de référence pour la mesure du cycle de l’équipe.',
    table_banc: table,
  };
}

async function requete(base, chemin, corps, jeton) {
  const reponse = await fetch(base + chemin, {
    method: corps === undefined ? 'GET' : 'POST',
    headers: { ...(corps === undefined ? {} : { 'Content-Type': 'application/json' }), ...(jeton ? { Authorization: `Bearer ${jeton}` } : {}) },
    body: corps === undefined ? undefined : JSON.stringify(corps),
  });
  const texte = await reponse.text();
  return { statut: reponse.status, texte };
}

if (!existsSync(binaire)) throw new Error(`${binaire} absent : construisez-le (npx vite build puis CMake)`);
const { module: pilotage } = await runnerImport(join(racineDepot, 'e2e', 'hote-bureau-pilote.ts'));
const { demarrerXvfb, demarrerPilote, environnementIsole, SessionFenetre } = pilotage;
const { module: actions } = await runnerImport(join(racineDepot, 'e2e', 'actions-fenetre.ts'));
const { cliquer, saisir, texte } = actions;

console.log(`Cycle de l'équipe : ${NOMBRE} fiches, ${COLLABORATEURS} collaborateurs à 1 modification/s, ${DUREE_S} s — charge (1 min) : ${charge()}`);
const racine = await mkdtemp(join(tmpdir(), 'velmor-bench-equipe-'));
const xvfb = await demarrerXvfb();
const pilote = await demarrerPilote(await environnementIsole(racine, xvfb.affichage));
try {
  const s = await SessionFenetre.ouvrir(pilote.url, binaire);
  await s.redimensionner(1200, 800);
  await s.attendreQue(`document.querySelector('[data-testid="ecran-initialisation"]')`);
  await saisir(s, 'champ-identifiant', 'Mireille');
  await saisir(s, 'champ-pin', PIN_PROPRIETAIRE);
  await cliquer(s, 'bouton-creer-proprietaire');
  await s.attendreQue(`document.querySelector('[data-testid="tableau-de-bord"]')`, 60_000);

  // Preparation (not measured): the records and the collaborators' accounts, written straight into the
  // window's store (one salt for all: the hashes are the bench's, not a product's).
  const sel = randomBytes(16).toString('hex');
  const pinHash = hacher(PIN, sel);
  const mdpHash = hacher(MOT_DE_PASSE, sel);
  const comptes = Array.from({ length: COLLABORATEURS }, (_, n) => ({
    id: randomUUID(),
    identifiant: `collab${n + 1}`,
    nom_affiche: `collab${n + 1}`,
    nom_complet: `Collaborateur ${n + 1}`,
    role: 'gestionnaire',
    sel_hex: sel,
    pin_hash_hex: pinHash,
    mot_de_passe_hash_hex: mdpHash,
    actif: true,
    premier_acces: false,
    telephone_whatsapp: '',
    cree_le: new Date().toISOString(),
  }));
  const parTable = Object.fromEntries(TABLES.map((t) => [t, []]));
  for (let i = 0; i < NOMBRE; i++) parTable[TABLES[i % TABLES.length]].push(fiche(TABLES[i % TABLES.length], i));
  await s.executer(`window.__semis = undefined;`);
  await s.executer(
    `const [nomBase, parTable, comptes] = arguments;
     const ouverture = indexedDB.open(nomBase);
     ouverture.onerror = () => { window.__semis = 'échec : ' + ouverture.error; };
     ouverture.onsuccess = () => {
       const base = ouverture.result;
       const t = base.transaction([...Object.keys(parTable), 'comptes'], 'readwrite');
       for (const [table, fiches] of Object.entries(parTable)) for (const f of fiches) t.objectStore(table).put(f);
       for (const c of comptes) t.objectStore('comptes').put(c);
       t.oncomplete = () => { base.close(); window.__semis = 'ok'; };
       t.onerror = () => { window.__semis = 'échec : ' + t.error; };
     };`,
    NOM_BASE,
    parTable,
    comptes,
  );
  await s.attendreQue(`window.__semis !== undefined`, 120_000);
  const semis = await s.executer(`return window.__semis;`);
  if (semis !== 'ok') throw new Error(`semis : ${semis}`);

  // The engine's floor in this run: getAll of every record.
  await s.executer(
    `window.__plancher = undefined;
     const ouverture = indexedDB.open(arguments[0]);
     ouverture.onsuccess = () => {
       const base = ouverture.result; const debut = performance.now();
       const t = base.transaction(arguments[1], 'readonly'); let restant = arguments[1].length;
       for (const table of arguments[1]) t.objectStore(table).getAll().onsuccess = () => { if (--restant === 0) { window.__plancher = performance.now() - debut; base.close(); } };
     };`,
    NOM_BASE,
    TABLES,
  );
  await s.attendreQue(`window.__plancher !== undefined`, 60_000);
  const plancher = await s.executer(`return window.__plancher;`);

  // Sharing on, from the team screen.
  await cliquer(s, 'nav-equipe');
  await cliquer(s, 'btn-toggle-wifi');
  await s.attendreQue(`/^Actif · http:\\/\\//.test(document.querySelector('[data-testid="badge-serveur-wifi"]')?.textContent ?? '')`, 60_000);
  const urlBase = (await texte(s, 'badge-serveur-wifi')).replace('Actif · ', '');
  const base = `http://127.0.0.1:${new URL(urlBase).port}`;

  const jetons = [];
  for (const compte of comptes) {
    const r = await requete(base, '/api/wifi/login', {
      identifiant: compte.identifiant,
      pin_hash_hex: pinHash,
      mot_de_passe_hash_hex: mdpHash,
      device_label: `banc ${compte.identifiant}`,
    });
    if (r.statut !== 200) throw new Error(`connexion ${compte.identifiant} : ${r.statut} ${r.texte}`);
    jetons.push(JSON.parse(r.texte).token);
  }

  // Load: each collaborator saves one of its own contracts every second; one reads the snapshot back to back.
  const contrats = parTable.contrats_social_media;
  let envoyees = 0;
  const refus = new Map();
  let actif = true;
  const collaborateurs = jetons.map(async (jeton, n) => {
    await attendre((1000 / jetons.length) * n);
    let tour = 0;
    while (actif) {
      const depart = Date.now();
      const cible = contrats[(n + tour * jetons.length) % contrats.length];
      const r = await requete(
        base,
        '/api/wifi/mutate',
        {
          op_uuid: randomUUID(),
          type: 'upsert',
          table: 'contrats_social_media',
          record: { ...cible, observations: `Modifiée par collab${n + 1}, tour ${tour}` },
        },
        jeton,
      );
      if (r.statut === 200) envoyees++;
      else refus.set(r.statut, (refus.get(r.statut) ?? 0) + 1);
      tour++;
      await attendre(Math.max(0, 1000 - (Date.now() - depart)));
    }
  });
  const lectures = [];
  let tailleSnapshot = 0;
  const lecteur = (async () => {
    while (actif) {
      const debut = performance.now();
      const r = await requete(base, '/api/wifi/snapshot', undefined, jetons[0]);
      lectures.push(performance.now() - debut);
      if (r.statut === 200) tailleSnapshot = r.texte.length;
      await attendre(100);
    }
  })();

  // A few cycles to settle, then the measured window.
  await attendre(4000);
  await s.executer(`performance.clearMeasures(arguments[0]);`, MESURE_CYCLE);
  lectures.length = 0;
  const envoyeesAvant = envoyees;
  await attendre(DUREE_S * 1000);
  const cycles = await s.executer(`return performance.getEntriesByName(arguments[0]).map((m) => m.duration);`, MESURE_CYCLE);
  const lecturesMesurees = [...lectures];
  const envoyeesPendant = envoyees - envoyeesAvant;
  actif = false;
  await Promise.all([...collaborateurs, lecteur]);

  // The same cycle with nobody changing anything: what reading and publishing the snapshot alone cost.
  await attendre(6000);
  await s.executer(`performance.clearMeasures(arguments[0]);`, MESURE_CYCLE);
  await attendre(12_000);
  const cyclesCalmes = await s.executer(`return performance.getEntriesByName(arguments[0]).map((m) => m.duration);`, MESURE_CYCLE);

  console.log(`Fenêtre de bureau (${binaire}), serveur ${urlBase}`);
  console.log(`  plancher IndexedDB, getAll de ${NOMBRE} fiches : ${plancher.toFixed(0)} ms`);
  console.log(
    `  modifications acceptées pendant la mesure : ${envoyeesPendant} en ${DUREE_S} s${refus.size ? ` ; refus : ${[...refus].map(([st, n]) => `${n}×${st}`).join(', ')}` : ''}`,
  );
  if (cycles.length === 0) {
    console.log(`  cycle : aucune mesure « ${MESURE_CYCLE} » dans la fenêtre (le cycle ne la pose pas dans cette construction)`);
  } else {
    console.log(
      `  cycle tirer-appliquer-publier : ${resume(cycles)} ; ${(cycles.length / DUREE_S).toFixed(2)} cycle(s)/s ; rapport au plancher (médiane) ${(centile(cycles, 50) / plancher).toFixed(2)}`,
    );
  }
  if (cyclesCalmes.length > 0) console.log(`  cycle sans modification (lecture et publication seules) : ${resume(cyclesCalmes)}`);
  console.log(`  GET /api/wifi/snapshot pendant les publications (${(tailleSnapshot / 1024 / 1024).toFixed(2)} Mio) : ${resume(lecturesMesurees)}`);
  await s.fermer();
} finally {
  await pilote.arreter();
  await xvfb.arreter();
  await rm(racine, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
}
console.log(`Charge de la machine à la fin (1 min) : ${charge()}`);
