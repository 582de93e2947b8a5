// The bench of one desktop scenario: a private X server, Debian's WebKitWebDriver and isolated folders,
// started before the scenario's tests and removed after them; every window the scenario opens through
// it is closed at the end, even when a test fails half-way.

import { existsSync } from 'node:fs';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { afterAll, beforeAll } from 'vitest';

import {
  DelaiWebDriverDepasse,
  demarrerPilote,
  demarrerXvfb,
  environnementIsole,
  SessionFenetre,
  tuerProcessusIsoles,
  type Processus,
} from './hote-bureau-pilote';

/** A window normally comes up in 1 to 3 s, 20 s on a loaded machine. */
const DELAI_DEMARRAGE_FENETRE_MS = 45_000;

// VELMOR_E2E_BINAIRE lets a developer run the scenarios against another build folder.
export const BINAIRE = process.env.VELMOR_E2E_BINAIRE ?? fileURLToPath(new URL('../build/velmor-studio-cm', import.meta.url));

/** What a scenario's preparation may change in how the bench starts the application. */
export interface ReglagesBanc {
  /** The program to start instead of the build's (an installed copy, say). */
  binaire?: string;
  /** The working folder the program starts in, instead of the scenario's. */
  dossierTravail?: string;
}

export interface BancBureau {
  /** The scenario's private folder (home, Documents, data). */
  readonly racine: string;
  /** The private X server's display (":N"). */
  readonly affichage: string;
  /**
   * Starts the application in its window, with the command-line `options` given; the bench closes it at
   * the end if the scenario has not.
   */
  ouvrir(options?: readonly string[]): Promise<SessionFenetre>;
  /** Closes the window, which ends the application. */
  fermer(session: SessionFenetre): Promise<void>;
}

/**
 * Registers the bench's set-up and clean-up around the scenario's tests. `preparer` may complete the
 * isolated environment (a stand-in program, say) before the driver starts with it, and may answer with
 * another program or working folder to start the application with.
 */
export function bancBureau(nom: string, preparer?: (env: NodeJS.ProcessEnv, racine: string) => Promise<ReglagesBanc | void>): BancBureau {
  let xvfb: (Processus & { affichage: string }) | null = null;
  let pilote: (Processus & { url: string }) | null = null;
  let binaire = BINAIRE;
  let environnement: NodeJS.ProcessEnv = {};
  let reglages: ReglagesBanc = {};
  const ouvertes = new Set<SessionFenetre>();
  const banc = {
    racine: '',
    affichage: '',
    async ouvrir(options: readonly string[] = []) {
      if (!pilote) throw new Error('banc non démarré');
      let session: SessionFenetre;
      try {
        session = await SessionFenetre.ouvrir(pilote.url, binaire, options, DELAI_DEMARRAGE_FENETRE_MS);
      } catch (erreur) {
        if (!(erreur instanceof DelaiWebDriverDepasse)) throw erreur;
        // Now and then, right after the previous window closed, the engine's automation never brings the
        // new window up and the driver keeps the request waiting. Said on the console, then once more with
        // every process of this bench ended and a new driver: the store on disk is what a restart finds.
        console.warn(`${erreur.message} — nouvel essai avec un nouveau pilote`);
        await tuerProcessusIsoles(banc.racine);
        pilote = await demarrerPilote(environnement, reglages.dossierTravail);
        session = await SessionFenetre.ouvrir(pilote.url, binaire, options);
      }
      ouvertes.add(session);
      return session;
    },
    async fermer(session: SessionFenetre) {
      ouvertes.delete(session);
      await session.fermer();
    },
  };

  beforeAll(async () => {
    if (!existsSync(BINAIRE)) throw new Error(`${BINAIRE} absent : lancez scripts/construire.sh`);
    banc.racine = await mkdtemp(join(tmpdir(), `velmor-e2e-${nom}-`));
    xvfb = await demarrerXvfb();
    banc.affichage = xvfb.affichage;
    environnement = await environnementIsole(banc.racine, xvfb.affichage);
    reglages = (await preparer?.(environnement, banc.racine)) ?? {};
    binaire = reglages.binaire ?? BINAIRE;
    pilote = await demarrerPilote(environnement, reglages.dossierTravail);
  });

  afterAll(async () => {
    for (const session of ouvertes) await session.fermer().catch(() => undefined);
    await pilote?.arreter();
    await xvfb?.arreter();
    // The window's process may still be writing its caches while it exits: retry a busy folder.
    if (banc.racine) await rm(banc.racine, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  });

  return banc;
}
