// Upserts per second accepted by the LAN server with no change waiting for the owner's pull, then with
// 20,000 waiting (nothing pulls them: the runner has no owner's interface). All on 127.0.0.1.
// Usage: node bench/lan/upserts.mjs [RUNNER] [EN_ATTENTE] [MESURES]
//   RUNNER: path of velmor-lan-runner (default build/velmor-lan-runner)
//   EN_ATTENTE: changes queued before the second measure (default 20000)
//   MESURES: upserts timed at each level (default 1000), sent one after the other, one connection each
// The published snapshot holds 10,000 records (snapshot_bench.mjs), as in bench_lan.sh.
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const ici = dirname(fileURLToPath(import.meta.url));
const [runner = join(ici, '../../build/velmor-lan-runner'), enAttenteTexte = '20000', mesuresTexte = '1000'] = process.argv.slice(2);
const enAttente = Number.parseInt(enAttenteTexte, 10);
const mesures = Number.parseInt(mesuresTexte, 10);
const tables = ['contrats_social_media', 'calendrier_editorial_cm', 'campagnes_ads_cm', 'marques_partenaires_cm', 'caisse_studio_cm'];

const travail = mkdtempSync(join(tmpdir(), 'velmor-bench-upserts-'));
execFileSync('node', [join(ici, 'snapshot_bench.mjs'), join(travail, 'snapshot.json'), '10000']);
const serveur = spawn(runner, [join(travail, 'snapshot.json'), '47871'], {
  env: { ...process.env, LOCALAPPDATA: join(travail, 'donnees') },
  stdio: ['ignore', 'pipe', 'inherit'],
});
const nettoyer = () => {
  serveur.kill('SIGTERM');
  rmSync(travail, { recursive: true, force: true });
};
process.on('exit', nettoyer);

const premiereLigne = await new Promise((resoudre, rejeter) => {
  let lu = '';
  serveur.stdout.on('data', (morceau) => {
    lu += morceau;
    if (lu.includes('\n')) resoudre(lu.split('\n')[0]);
  });
  serveur.on('exit', (code) => rejeter(new Error(`le serveur s'est arrêté (${code})`)));
});
const port = JSON.parse(premiereLigne).port;

function appeler(methode, chemin, corps, jeton) {
  return new Promise((resoudre, rejeter) => {
    const texte = corps === undefined ? '' : JSON.stringify(corps);
    const entetes = { 'Content-Type': 'application/json', 'Content-Length': Buffer.byteLength(texte), Connection: 'close' };
    if (jeton) entetes.Authorization = `Bearer ${jeton}`;
    const req = request({ host: '127.0.0.1', port, method: methode, path: chemin, headers: entetes, agent: false }, (rep) => {
      let recu = '';
      rep.setEncoding('utf8');
      rep.on('data', (m) => {
        recu += m;
      });
      rep.on('end', () => resoudre({ code: rep.statusCode, corps: recu }));
    });
    req.on('error', rejeter);
    req.end(texte);
  });
}

const connexion = await appeler('POST', '/api/wifi/login', { identifiant: 'bench', pin_hash_hex: 'a'.repeat(64), mot_de_passe_hash_hex: 'b'.repeat(64) });
const jeton = JSON.parse(connexion.corps).token;
if (!jeton) throw new Error(`connexion refusée : ${connexion.corps}`);

let suivant = 0;
async function upsert() {
  const n = suivant;
  suivant += 1;
  const r = await appeler(
    'POST',
    '/api/wifi/mutate',
    {
      op_uuid: `bench-op-${n}`,
      type: 'upsert',
      table: tables[n % tables.length],
      record: {
        id: `bench-nouveau-${n}`,
        numero_piece: `PC-B-${n}`,
        libelle_operation: `Changement de mesure numéro ${n} — règlement client`,
        montant: 15000 + n,
        statut: 'En attente',
        observations: 'Saisie de référence pour la mesure du serveur Wi-Fi local.',
      },
    },
    jeton,
  );
  if (r.code !== 200) throw new Error(`changement ${n} refusé (${r.code}) : ${r.corps}`);
}

async function mesurer(libelle) {
  const debut = process.hrtime.bigint();
  for (let i = 0; i < mesures; i += 1) await upsert();
  const secondes = Number(process.hrtime.bigint() - debut) / 1e9;
  const parSeconde = mesures / secondes;
  console.log(`${libelle.padEnd(38)} ${parSeconde.toFixed(0).padStart(8)} upserts/s`);
  return parSeconde;
}

const aVide = await mesurer('0 changement en attente');
// The queue is filled by four clients at once (a session is kept alive by each successful change).
const debutRemplissage = process.hrtime.bigint();
await Promise.all(
  Array.from({ length: 4 }, async () => {
    while (suivant < mesures + enAttente) await upsert();
  }),
);
const remplissage = Number(process.hrtime.bigint() - debutRemplissage) / 1e9;
console.log(`remplissage jusqu'à ${suivant} en attente : ${remplissage.toFixed(1)} s`);
const plein = await mesurer(`${suivant} changements en attente`);
console.log(`rapport : ${(aVide / plein).toFixed(2)}× plus lent avec la file pleine`);
process.exit(0);
