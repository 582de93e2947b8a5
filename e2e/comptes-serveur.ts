// Serves the built interface (dist/) on 127.0.0.1 and a random port, as a plain static server: any path
// that is not a file gets index.html, like the host does.

import { once } from 'node:events';
import { readFile } from 'node:fs/promises';
import { createServer, type Server } from 'node:http';
import { extname, join, resolve, sep } from 'node:path';

const TYPES: Record<string, string> = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.json': 'application/json',
};

export interface ServeurStatique {
  port: number;
  arreter(): Promise<void>;
}

export async function servirDist(dossier = resolve(import.meta.dirname, '..', 'dist')): Promise<ServeurStatique> {
  const racine = resolve(dossier);
  const serveur: Server = createServer(async (requete, reponse) => {
    const chemin = decodeURIComponent(new URL(requete.url ?? '/', 'http://127.0.0.1').pathname);
    const fichier = resolve(join(racine, chemin));
    const dansRacine = fichier === racine || fichier.startsWith(racine + sep);
    try {
      if (!dansRacine) throw new Error('hors de dist/');
      const contenu = await readFile(fichier);
      reponse.writeHead(200, { 'content-type': TYPES[extname(fichier)] ?? 'application/octet-stream' });
      reponse.end(contenu);
    } catch {
      if (!dansRacine) {
        reponse.writeHead(404).end();
        return;
      }
      reponse.writeHead(200, { 'content-type': TYPES['.html'] });
      reponse.end(await readFile(join(racine, 'index.html')));
    }
  });
  serveur.listen(0, '127.0.0.1');
  await once(serveur, 'listening');
  const adresse = serveur.address();
  if (adresse === null || typeof adresse === 'string') throw new Error('adresse du serveur introuvable');
  return {
    port: adresse.port,
    arreter: () => new Promise<void>((fin) => serveur.close(() => fin())),
  };
}
