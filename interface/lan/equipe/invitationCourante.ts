// The current invitation (the last one made on this screen): kept for the life of the window, so that
// leaving the team screen and coming back still shows it; a reload forgets it.

import { useCallback, useSyncExternalStore } from 'react';
import type { Invitation } from '../invitations/invitation';

let courante: Invitation | null = null;
const abonnes = new Set<() => void>();

function abonner(abonne: () => void): () => void {
  abonnes.add(abonne);
  return () => {
    abonnes.delete(abonne);
  };
}

const lire = () => courante;

function definir(suivante: Invitation | null): void {
  if (suivante === courante) return;
  courante = suivante;
  for (const abonne of [...abonnes]) abonne();
}

export function useInvitationCourante(): [Invitation | null, (changement: (avant: Invitation | null) => Invitation | null) => void] {
  const invitation = useSyncExternalStore(abonner, lire);
  const modifier = useCallback((changement: (avant: Invitation | null) => Invitation | null) => definir(changement(courante)), []);
  return [invitation, modifier];
}

/** For tests: a fresh window. */
export function oublierInvitationCourante(): void {
  definir(null);
}
