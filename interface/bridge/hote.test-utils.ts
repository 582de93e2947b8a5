// For tests only: a fake host's bridge put on the page, or taken away, with the platform chosen again, as a
// page would have it from the start.

import { choisirPlateforme } from './choixPlateforme';
import type { HoteVelmor } from './hote';

/** Puts `pont` on the page as the host's bridge: the desktop platform from now on. */
export function installerHote(pont: HoteVelmor): void {
  (globalThis as { velmorHote?: unknown }).velmorHote = pont;
  choisirPlateforme();
}

/** Takes the host's bridge away: the browser platform from now on. */
export function retirerHote(): void {
  delete (globalThis as { velmorHote?: unknown }).velmorHote;
  choisirPlateforme();
}
