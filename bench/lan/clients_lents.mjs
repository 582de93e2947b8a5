// node bench/lan/clients_lents.mjs PORT [LENTS=1000] [DUREE=10] [--reconnecter]
// A normal client's latency while LENTS slow clients on 127.0.0.1 hold connections to the LAN server:
// each slow client sends one byte of a request line per second; with --reconnecter it also opens a new
// connection whenever the server closes its own, as a stubborn hostile device would. Meanwhile the normal client sends GET /api/wifi/info
// one request after another (a new connection each, as a browser's fetch with Connection: close) for
// DUREE seconds. Prints the normal client's request count, failures and latency percentiles, and how
// many slow connections the server closed.

import { connect } from 'node:net';
import { performance } from 'node:perf_hooks';

const port = Number(process.argv[2]);
const lents = Number(process.argv[3] ?? 1000);
const duree = Number(process.argv[4] ?? 10) * 1000;
const reconnecter = process.argv.includes('--reconnecter');
if (!port) {
  console.error('Usage : node bench/lan/clients_lents.mjs PORT [LENTS] [DUREE]');
  process.exit(2);
}
const LIGNE = 'GET /api/wifi/info HTTP/1.1\r\nHost: 127.0.0.1\r\n';
let fin = false;
let fermesParLeServeur = 0;
let ouverts = 0;

function clientLent() {
  if (fin) return;
  const s = connect({ host: '127.0.0.1', port });
  let i = 0;
  let minuterie;
  s.on('connect', () => {
    ouverts += 1;
    minuterie = setInterval(() => s.write(LIGNE[i++ % LIGNE.length]), 1000);
  });
  s.on('error', () => {});
  s.on('close', () => {
    clearInterval(minuterie);
    if (fin) return;
    fermesParLeServeur += 1;
    ouverts -= 1;
    if (reconnecter) setTimeout(clientLent, 100);
  });
  clients.push(s);
}

function requeteNormale() {
  return new Promise((resolve) => {
    const debut = performance.now();
    const s = connect({ host: '127.0.0.1', port });
    let recu = '';
    const abandon = setTimeout(() => s.destroy(), 30_000);
    s.on('connect', () => s.write(`${LIGNE}Connection: close\r\n\r\n`));
    s.on('data', (d) => {
      recu += d;
    });
    s.on('error', () => {});
    s.on('close', () => {
      clearTimeout(abandon);
      resolve({ ok: recu.startsWith('HTTP/1.1 200'), ms: performance.now() - debut });
    });
  });
}

const clients = [];
for (let i = 0; i < lents; i++) clientLent();
await new Promise((r) => setTimeout(r, 3000)); // the slow clients are connected and dripping

const mesures = [];
let echecs = 0;
const arret = performance.now() + duree;
while (performance.now() < arret) {
  const r = await requeteNormale();
  if (r.ok) mesures.push(r.ms);
  else echecs += 1;
}
fin = true;
for (const s of clients) s.destroy();

mesures.sort((a, b) => a - b);
const centile = (p) => (mesures.length ? mesures[Math.min(mesures.length - 1, Math.floor((p / 100) * mesures.length))].toFixed(2) : '-');
console.log(
  `clients lents : ${lents} (ouverts à la fin : ${ouverts}, fermés par le serveur : ${fermesParLeServeur}) ; ` +
    `client normal : ${mesures.length} réponses, ${echecs} échecs, p50 ${centile(50)} ms, p99 ${centile(99)} ms, ` +
    `max ${mesures.length ? mesures[mesures.length - 1].toFixed(2) : '-'} ms`,
);
process.exit(0);
