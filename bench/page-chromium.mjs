// What the Chromium benchmarks share: a test page of their folder built with Vite into a temporary
// folder, served on 127.0.0.1 (never further), and the switches that keep headless Chromium from talking
// to anything outside the machine.

import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { chromium } from 'playwright-core';
import { build } from 'vite';

// The switches are the end-to-end scenarios' own: one list for every Chromium this project starts.
import { ARGUMENTS_CHROMIUM } from '../e2e/pages/servirPage.mjs';

export { ARGUMENTS_CHROMIUM };

const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css' };

/**
 * Builds the page whose index.html is in `racine` and serves it on a free port of 127.0.0.1. Returns the
 * port, the page's address and `fermer()`, which stops the server and removes the built files.
 */
export async function servirPageConstruite(racine, prefixe) {
  const sortie = mkdtempSync(join(tmpdir(), prefixe));
  await build({
    configFile: false,
    root: racine,
    logLevel: 'warn',
    build: { outDir: sortie, emptyOutDir: true, target: 'es2022' },
  });
  const serveur = createServer((requete, reponse) => {
    // Only files of the built folder: ".." segments are dropped before the join.
    const chemin = normalize(decodeURIComponent(new URL(requete.url, 'http://127.0.0.1').pathname)).replace(/^(\.\.[/\\])+/, '');
    const fichier = join(sortie, chemin === '/' ? 'index.html' : chemin);
    try {
      const contenu = readFileSync(fichier);
      reponse.writeHead(200, { 'content-type': TYPES[extname(fichier)] ?? 'application/octet-stream' });
      reponse.end(contenu);
    } catch {
      reponse.writeHead(404).end();
    }
  });
  await new Promise((resolve) => serveur.listen(0, '127.0.0.1', resolve));
  const port = serveur.address().port;
  return {
    port,
    adresse: `http://127.0.0.1:${port}/`,
    fermer() {
      serveur.close();
      rmSync(sortie, { recursive: true, force: true });
    },
  };
}

/**
 * Debian's headless Chromium (through playwright-core) on a fresh profile, with the project's switches and
 * `options` (a viewport, for instance). `fermer()` closes it and removes the profile.
 */
export async function lancerChromium(options = {}) {
  const profil = mkdtempSync(join(tmpdir(), 'velmor-chromium-'));
  const navigateur = await chromium.launchPersistentContext(profil, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ARGUMENTS_CHROMIUM,
    ...options,
  });
  return {
    navigateur,
    async fermer() {
      await navigateur.close();
      rmSync(profil, { recursive: true, force: true });
    },
  };
}
