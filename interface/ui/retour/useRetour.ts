// The React side of the back stack: the frame provides one stack for the session; a component registers a
// closer while `actif` is true. Outside a frame (a component rendered on its own) nothing registers.

import { createContext, useContext, useEffect, useRef } from 'react';
import type { PileRetour, RangRetour } from './pileRetour';

const ContextePileRetour = createContext<PileRetour | null>(null);

export const FournisseurPileRetour = ContextePileRetour.Provider;

/** The stack of the frame around the caller, or null outside a frame. */
export function usePileRetour(): PileRetour | null {
  return useContext(ContextePileRetour);
}

/**
 * While `actif`, a back request may run `fermer` (the latest one given, so callers need not memoise it).
 * The registration lasts as long as `actif` stays true, so its place in the stack does not move at each
 * render.
 */
export function useRetour(actif: boolean, fermer: () => void, rang: RangRetour = 'ecran'): void {
  const pile = useContext(ContextePileRetour);
  const dernier = useRef(fermer);
  dernier.current = fermer;
  useEffect(() => {
    if (!actif || !pile) return undefined;
    return pile.inscrire(rang, () => dernier.current());
  }, [actif, pile, rang]);
}
