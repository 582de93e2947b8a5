// Measurements run inside Chromium, driven by mesurer.mjs: one credential hash through each path, with the
// longest pause of the page's event loop while it runs. Exposed on `window.mesures`; nothing here asserts.

import { deriverRepli, deriverWebCrypto, genererSelHex, hacherSecret, octetsDuHex } from '../../interface/accounts/identification/secret';

interface Mesure {
  ms: number;
  /**
   * Longest gap between two heartbeats during the derivation: how long the page could not react. The
   * heartbeat is a user-blocking task (the priority of input handling) when the browser can schedule one,
   * else a 4 ms timer.
   */
  pauseMaxMs: number;
  hash: string;
}

type Planificateur = { postTask(tache: () => void, options: { priority: string; delay?: number }): Promise<void> };

function planifier(tache: () => void): void {
  const planificateur = (globalThis as { scheduler?: Planificateur }).scheduler;
  if (planificateur?.postTask) void planificateur.postTask(tache, { priority: 'user-blocking', delay: 4 });
  else setTimeout(tache, 4);
}

async function mesurer(travail: () => Promise<string>): Promise<Mesure> {
  let dernier = performance.now();
  let pauseMax = 0;
  let actif = true;
  const battement = () => {
    const maintenant = performance.now();
    pauseMax = Math.max(pauseMax, maintenant - dernier);
    dernier = maintenant;
    if (actif) planifier(battement);
  };
  planifier(battement);
  const debut = performance.now();
  const hash = await travail();
  const ms = performance.now() - debut;
  actif = false;
  pauseMax = Math.max(pauseMax, performance.now() - dernier);
  return { ms, pauseMaxMs: pauseMax, hash };
}

const octets = (texte: string) => new TextEncoder().encode(texte) as Uint8Array<ArrayBuffer>;

// Set without a global type declaration, which would clash with the other benchmarks' pages.
Object.assign(window, {
  mesures: {
    contexte: () => ({ sur: window.isSecureContext, subtle: typeof globalThis.crypto?.subtle }),
    sel: () => genererSelHex(),
    /** The path the application takes on this page. */
    hacherSecret: (pin: string, sel: string) => mesurer(() => hacherSecret(pin, sel)),
    webcrypto: (pin: string, sel: string) => mesurer(() => deriverWebCrypto(crypto.subtle, octets(pin), octetsDuHex(sel), 600_000)),
    repli: (pin: string, sel: string) => mesurer(() => deriverRepli(octets(pin), octetsDuHex(sel), 600_000)),
  },
});
