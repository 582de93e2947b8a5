// Builds one page (an HTML file and its script) with Vite into a temporary folder and serves it on
// 127.0.0.1 with a random port, for the end-to-end scenarios and the benchmarks. The interface's icons
// are served from the repository's icones/ folder. Plain JavaScript, so that Node runs it as it is.

import { once } from 'node:events';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { basename, dirname, extname, join, resolve, sep } from 'node:path';
import { build } from 'vite';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.svg': 'image/svg+xml',
};

const RACINE_DEPOT = resolve(import.meta.dirname, '..', '..');

/** The file under `base` that `chemin` names, or null when the path leaves it. */
function fichierSous(base, chemin) {
  const fichier = resolve(join(base, chemin));
  return fichier.startsWith(resolve(base) + sep) ? fichier : null;
}

/**
 * @param {string} fichierHtml absolute path of the page
 * @returns {Promise<{ adresse: string, arreter: () => Promise<void> }>}
 */
export async function servirPage(fichierHtml) {
  const sortie = await mkdtemp(join(tmpdir(), 'velmor-page-'));
  await build({
    configFile: false,
    root: dirname(fichierHtml),
    logLevel: 'warn',
    oxc: { jsx: { runtime: 'automatic', importSource: 'react' } },
    // The page bundles React whole: its size is no concern on 127.0.0.1.
    build: { outDir: sortie, emptyOutDir: true, target: 'es2022', chunkSizeWarningLimit: 4096, rollupOptions: { input: fichierHtml } },
  });
  const serveur = createServer(async (requete, reponse) => {
    const chemin = decodeURIComponent(new URL(requete.url ?? '/', 'http://127.0.0.1').pathname);
    const fichier = fichierSous(chemin.startsWith('/icones/') ? RACINE_DEPOT : sortie, chemin);
    try {
      if (!fichier) throw new Error('hors du dossier servi');
      const contenu = await readFile(fichier);
      reponse.writeHead(200, { 'content-type': TYPES[extname(fichier)] ?? 'application/octet-stream' });
      reponse.end(contenu);
    } catch {
      reponse.writeHead(404).end();
    }
  });
  serveur.listen(0, '127.0.0.1');
  await once(serveur, 'listening');
  const adresse = serveur.address();
  if (adresse === null || typeof adresse === 'string') throw new Error('adresse du serveur introuvable');
  return {
    adresse: `http://127.0.0.1:${adresse.port}/${basename(fichierHtml)}`,
    async arreter() {
      await new Promise((fin) => serveur.close(() => fin(undefined)));
      await rm(sortie, { recursive: true, force: true });
    },
  };
}

/** Chromium flags of every scenario and benchmark: headless, and no traffic leaves the machine. */
export const ARGUMENTS_CHROMIUM = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];
