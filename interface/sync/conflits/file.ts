// The queue of conflicts waiting for the user's choice. Memory only: it starts empty, grows at the end
// with each import (and each LAN conflict in a collaborator's browser), loses its first element with
// each resolution, and is emptied by "Reporter", a back request or a reload.

import { creerMagasin, magasinDeModule, type Magasin } from '../../ui';
import type { ConflitSync } from '../types';

export interface FileConflits {
  /** The queue as it stands (a new array after each change, so screens can compare references). */
  lire(): readonly ConflitSync[];
  /** Appends conflicts at the end. */
  ajouter(...conflits: ConflitSync[]): void;
  /** Removes the first conflict (after its resolution). */
  retirerPremier(): void;
  /** Forgets every queued conflict; nothing is written. */
  vider(): void;
  /** Called after every change with the new queue; returns the unsubscription. */
  abonner(rappel: (conflits: readonly ConflitSync[]) => void): () => void;
}

/** A queue held in `magasin` (a new one of its own by default). */
export function creerFileConflits(magasin: Magasin<readonly ConflitSync[]> = creerMagasin(() => [])): FileConflits {
  const { lire, modifier, abonner } = magasin;
  // An unchanged queue keeps its reference, so nothing is told when nothing changed.
  return {
    lire,
    ajouter: (...nouveaux) => modifier((conflits) => (nouveaux.length ? [...conflits, ...nouveaux] : conflits)),
    retirerPremier: () => modifier((conflits) => (conflits.length ? conflits.slice(1) : conflits)),
    vider: () => modifier((conflits) => (conflits.length ? [] : conflits)),
    abonner,
  };
}

/** The window's queue, shared by the package import, the LAN client and the shell's dialog. */
export const fileConflits: FileConflits = creerFileConflits(magasinDeModule(() => []));
