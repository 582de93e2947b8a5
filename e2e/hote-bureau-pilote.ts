// Drives the real desktop window in end-to-end scenarios: a private X server (Xvfb), Debian's
// WebKitWebDriver, and a small W3C WebDriver client over HTTP on 127.0.0.1 (the handful of commands the
// scenarios need, typed).

import { spawn, type ChildProcess } from 'node:child_process';
import { once } from 'node:events';
import { createServer } from 'node:net';
import { mkdir, readdir, readFile, symlink } from 'node:fs/promises';
import { join } from 'node:path';
import { setTimeout as attendre } from 'node:timers/promises';

/** A started helper program that the scenario stops at the end. */
export interface Processus {
  arreter(): Promise<void>;
}

async function arreterProcessus(p: ChildProcess): Promise<void> {
  if (p.exitCode !== null || p.signalCode !== null) return;
  p.kill('SIGTERM');
  const delai = setTimeout(() => p.kill('SIGKILL'), 5000);
  await once(p, 'exit');
  clearTimeout(delai);
}

/** The folders of a private user under `racine`, one per variable the host reads. */
const DOSSIERS_ISOLES = ['maison', 'profil', 'donnees-locales', 'xdg-data', 'xdg-config', 'xdg-config-systeme', 'xdg-cache', 'xdg-runtime'];

/** The machine's shared data folder, whose applications the window must not see. */
const DONNEES_SYSTEME = '/usr/share';

/**
 * A stand-in for the machine's shared data folder under `dossier`: every entry of it, linked, except the
 * application folder. The window keeps the settings schemas, icons and types it needs, and finds no
 * program for links (a browser installed here would otherwise open a link a scenario clicks and send it
 * off the machine) other than the ones a scenario registers in its own XDG_DATA_HOME.
 */
async function donneesSystemeSansApplications(dossier: string): Promise<string> {
  await mkdir(dossier, { mode: 0o700 });
  for (const nom of await readdir(DONNEES_SYSTEME)) {
    if (nom !== 'applications') await symlink(join(DONNEES_SYSTEME, nom), join(dossier, nom));
  }
  return dossier;
}

/** The host name the scenarios map to 127.0.0.1 in Chromium (`--host-resolver-rules`). */
export const HOTE_LAN_TEST = 'velmor.test';

/**
 * Creates a private home, Documents and data folders under `racine` and returns the environment that points the
 * host at them on the display `affichage`, so a scenario never reads or writes the real user's files.
 */
export async function environnementIsole(racine: string, affichage: string): Promise<NodeJS.ProcessEnv> {
  for (const d of DOSSIERS_ISOLES) await mkdir(join(racine, d), { recursive: true, mode: 0o700 });
  return {
    XDG_DATA_DIRS: await donneesSystemeSansApplications(join(racine, 'xdg-systeme')),
    XDG_CONFIG_DIRS: join(racine, 'xdg-config-systeme'),
    PATH: process.env.PATH,
    LANG: 'C.UTF-8',
    DISPLAY: affichage,
    GDK_BACKEND: 'x11',
    HOME: join(racine, 'maison'),
    USERPROFILE: join(racine, 'profil'),
    LOCALAPPDATA: join(racine, 'donnees-locales'),
    XDG_DATA_HOME: join(racine, 'xdg-data'),
    XDG_CONFIG_HOME: join(racine, 'xdg-config'),
    XDG_CACHE_HOME: join(racine, 'xdg-cache'),
    XDG_RUNTIME_DIR: join(racine, 'xdg-runtime'),
    // Test-only: the LAN server also answers requests naming this host, which the collaborator scenarios map
    // to 127.0.0.1 (an insecure context, as on a real network); any other foreign name is refused.
    VELMOR_HOTES_AUTORISES_TEST: HOTE_LAN_TEST,
  };
}

/**
 * Ends, with SIGKILL, every process started with the isolated environment of `racine` (the driver, the
 * application and the engine's own processes), found by their HOME.
 */
export async function tuerProcessusIsoles(racine: string): Promise<void> {
  const marque = `HOME=${join(racine, 'maison')}`;
  for (const entree of await readdir('/proc')) {
    if (!/^\d+$/.test(entree) || Number(entree) === process.pid) continue;
    try {
      if ((await readFile(`/proc/${entree}/environ`, 'utf8')).split('\0').includes(marque)) process.kill(Number(entree), 'SIGKILL');
    } catch {
      // ended meanwhile, or not ours to read
    }
  }
}

/** A private Xvfb; its display name (":N") goes into DISPLAY. */
export async function demarrerXvfb(): Promise<Processus & { affichage: string }> {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1400x1000x24', '-nolisten', 'tcp'], {
    stdio: ['ignore', 'ignore', 'pipe', 'pipe'],
  });
  const sortie = xvfb.stdio[3] as NodeJS.ReadableStream;
  let texte = '';
  const numero = await new Promise<string>((resoudre, rejeter) => {
    sortie.on('data', (morceau: Buffer) => {
      texte += morceau.toString();
      if (texte.includes('\n')) resoudre(texte.trim());
    });
    xvfb.on('exit', (code) => rejeter(new Error(`Xvfb s'est arrêté (code ${code})`)));
  });
  return { affichage: `:${numero}`, arreter: () => arreterProcessus(xvfb) };
}

async function portLibre(): Promise<number> {
  const serveur = createServer();
  serveur.listen(0, '127.0.0.1');
  await once(serveur, 'listening');
  const adresse = serveur.address();
  serveur.close();
  if (adresse === null || typeof adresse === 'string') throw new Error('port introuvable');
  return adresse.port;
}

/**
 * WebKitWebDriver on 127.0.0.1; the application it launches inherits `env` and the working folder
 * `dossierTravail` (the scenario's own by default).
 */
export async function demarrerPilote(env: NodeJS.ProcessEnv, dossierTravail?: string): Promise<Processus & { url: string }> {
  const port = await portLibre();
  const pilote = spawn('/usr/bin/WebKitWebDriver', [`--port=${port}`, '--host=local'], {
    env,
    cwd: dossierTravail,
    stdio: ['ignore', 'ignore', 'inherit'],
  });
  const url = `http://127.0.0.1:${port}`;
  for (let essai = 0; essai < 100; essai++) {
    if (pilote.exitCode !== null) throw new Error(`WebKitWebDriver s'est arrêté (code ${pilote.exitCode})`);
    try {
      const r = await fetch(`${url}/status`);
      if (r.ok) return { url, arreter: () => arreterProcessus(pilote) };
    } catch {
      // not listening yet
    }
    await attendre(100);
  }
  await arreterProcessus(pilote);
  throw new Error('WebKitWebDriver ne répond pas');
}

/** The keys that are not characters, as WebDriver names them. */
export const TOUCHES = {
  tab: '\uE004',
  entree: '\uE007',
  majuscule: '\uE008',
  echap: '\uE00C',
  espace: '\uE00D',
  pagePrecedente: '\uE00E',
  pageSuivante: '\uE00F',
  fin: '\uE010',
  debut: '\uE011',
  gauche: '\uE012',
  haut: '\uE013',
  droite: '\uE014',
  bas: '\uE015',
} as const;

type ReponseWebDriver = { value: unknown };

/**
 * Longest wait for one driver request. Scripts have the driver's own 30 s limit; a request that hangs past
 * this (a window that never starts or never closes) fails with its address instead of the test's timeout.
 */
const DELAI_REQUETE_MS = 90_000;

/** A driver request that got no answer in time. */
export class DelaiWebDriverDepasse extends Error {}

async function requete(url: string, methode: 'GET' | 'POST' | 'DELETE', corps?: unknown, delaiMs = DELAI_REQUETE_MS): Promise<unknown> {
  let r: Response;
  try {
    r = await fetch(url, {
      method: methode,
      headers: corps === undefined ? {} : { 'content-type': 'application/json; charset=utf-8' },
      body: corps === undefined ? undefined : JSON.stringify(corps),
      signal: AbortSignal.timeout(delaiMs),
    });
  } catch (erreur) {
    if (erreur instanceof DOMException && erreur.name === 'TimeoutError') {
      throw new DelaiWebDriverDepasse(`WebDriver ${methode} ${url} : pas de réponse en ${delaiMs / 1000} s`);
    }
    throw erreur;
  }
  const reponse = (await r.json()) as ReponseWebDriver;
  if (!r.ok) {
    const v = reponse.value as { error?: string; message?: string };
    throw new Error(`WebDriver ${methode} ${url} : ${v.error ?? r.status} ${v.message ?? ''}`);
  }
  return reponse.value;
}

/** One WebDriver session on the application's window. */
export class SessionFenetre {
  private constructor(private readonly base: string) {}

  /**
   * Starts the application (with `--automation`, then `options`) through the driver and attaches to its
   * window.
   */
  static async ouvrir(urlPilote: string, binaire: string, options: readonly string[] = [], delaiMs = DELAI_REQUETE_MS): Promise<SessionFenetre> {
    const valeur = (await requete(
      `${urlPilote}/session`,
      'POST',
      { capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: binaire, args: ['--automation', ...options] } } } },
      delaiMs,
    )) as { sessionId: string };
    return new SessionFenetre(`${urlPilote}/session/${valeur.sessionId}`);
  }

  async adresse(): Promise<string> {
    return (await requete(`${this.base}/url`, 'GET')) as string;
  }

  /** Runs `corps` (a function body) in the page; its last argument is the callback that ends the script. */
  async executerAsynchrone<T>(corps: string, ...args: unknown[]): Promise<T> {
    return (await requete(`${this.base}/execute/async`, 'POST', { script: corps, args })) as T;
  }

  async executer<T>(corps: string, ...args: unknown[]): Promise<T> {
    return (await requete(`${this.base}/execute/sync`, 'POST', { script: corps, args })) as T;
  }

  /** Waits until `condition` (an expression) is true in the page. */
  async attendreQue(condition: string, delaiMs = 30_000): Promise<void> {
    const fin = Date.now() + delaiMs;
    while (Date.now() < fin) {
      try {
        if (await this.executer<boolean>(`return Boolean(${condition});`)) return;
      } catch {
        // the page may be between two documents
      }
      await attendre(100);
    }
    throw new Error(`Condition jamais remplie : ${condition}`);
  }

  /**
   * Presses keys as a person does, in whatever has the focus: each entry is one key (a character or a
   * TOUCHES value), or a list of keys held together ([TOUCHES.majuscule, TOUCHES.tab]: Shift+Tab). Real key events,
   * through the driver's input actions, not events made up by a script.
   */
  async appuyer(...sequence: (string | string[])[]): Promise<void> {
    const actions = sequence.flatMap((entree) => {
      const touches = typeof entree === 'string' ? [entree] : entree;
      return [...touches.map((value) => ({ type: 'keyDown', value })), ...[...touches].reverse().map((value) => ({ type: 'keyUp', value }))];
    });
    await requete(`${this.base}/actions`, 'POST', { actions: [{ type: 'key', id: 'clavier', actions }] });
    await requete(`${this.base}/actions`, 'DELETE');
  }

  /** Gives the window this outer size (the page's viewport is what the window leaves it). */
  async redimensionner(largeur: number, hauteur: number): Promise<void> {
    await requete(`${this.base}/window/rect`, 'POST', { width: largeur, height: hauteur });
  }

  /** A PNG picture of the page's viewport, as the user sees it. */
  async capture(): Promise<Buffer> {
    return Buffer.from((await requete(`${this.base}/screenshot`, 'GET')) as string, 'base64');
  }

  /** Ends the session; the driver closes the window and the application ends. */
  async fermer(): Promise<void> {
    await requete(this.base, 'DELETE');
  }
}
