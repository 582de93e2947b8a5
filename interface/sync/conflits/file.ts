// The queue of conflicts waiting for the user's choice. Memory only: it starts empty, grows at the end
// with each import (and each LAN conflict in a collaborator's browser), loses its first element with
// each resolution, and is emptied by "Reporter", a back request or a reload.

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

export function creerFileConflits(): FileConflits {
  let conflits: readonly ConflitSync[] = [];
  const abonnes = new Set<(conflits: readonly ConflitSync[]) => void>();
  const changer = (suivants: readonly ConflitSync[]) => {
    if (suivants === conflits) return;
    conflits = suivants;
    for (const rappel of [...abonnes]) rappel(conflits);
  };
  return {
    lire: () => conflits,
    ajouter: (...nouveaux) => changer(nouveaux.length ? [...conflits, ...nouveaux] : conflits),
    retirerPremier: () => changer(conflits.length ? conflits.slice(1) : conflits),
    vider: () => changer(conflits.length ? [] : conflits),
    abonner(rappel) {
      abonnes.add(rappel);
      return () => abonnes.delete(rappel);
    },
  };
}

/** The window's queue, shared by the package import, the LAN client and the shell's dialog. */
export const fileConflits: FileConflits = creerFileConflits();
