// The one place that chooses the platform: the desktop one when the host's bridge is on the page, the
// browser one otherwise. The host puts its bridge on the page before any script runs, so the first use
// (at start) sees what the page will always have; the choice is then kept for the page's life.

import { hoteDeLaPage } from './hote';
import type { Plateforme } from './plateforme';
import { plateformeBureau } from './plateformeBureau';
import { plateformeNavigateur } from './plateformeNavigateur';

let choisie: Plateforme | null = null;

/**
 * Chooses the platform from the page as it is now and keeps it. Called on first use; tests that put a fake
 * host's bridge on the page, or take it away, call it again.
 */
export function choisirPlateforme(): Plateforme {
  const hote = hoteDeLaPage();
  choisie = hote ? plateformeBureau(hote) : plateformeNavigateur;
  return choisie;
}

/** The platform the interface runs on, chosen once. */
export function plateforme(): Plateforme {
  return choisie ?? choisirPlateforme();
}
