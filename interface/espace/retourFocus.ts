// Where the keyboard goes when the list comes back from the record form or sheet: to the control that
// opened them — the "+" button, a row's "Ouvrir", edit or "⋮" button — and, when that control is gone
// (its record deleted, moved out of the rows drawn, or "Créer le premier élément" after the first save),
// to the search box. Without this the focus would fall to the page itself: the list is drawn anew, every
// control of the old one has left the page.
//
// Controls are known by what they stand for, not by their element: the controls that may be returned to
// register under a name (useCibleFocus), and the workspace says which one a sub-view was opened from. A
// form opened from the sheet returns to the list, to the control that opened the sheet.

import { createContext, useCallback, useContext, useLayoutEffect, useRef } from 'react';
import type { VueEspace } from './contexte';

export type CibleFocus = 'ajouter' | 'premier-element' | 'recherche' | `ouvrir:${string}` | `modifier:${string}` | `actions:${string}`;

export interface CiblesFocus {
  /** A control of the list appeared (an element) or left the page (null). */
  inscrire(cible: CibleFocus, element: HTMLElement | null): void;
  /** A sub-view opens from `cible`. Ignored from a sub-view: the way back is to what opened the first one. */
  partir(cible: CibleFocus): void;
}

const ContexteCibles = createContext<CiblesFocus | null>(null);

export const FournisseurCiblesFocus = ContexteCibles.Provider;

/** The ref to give a control the focus may come back to. */
export function useCibleFocus(cible: CibleFocus): (element: HTMLElement | null) => void {
  const cibles = useContext(ContexteCibles);
  return useCallback((element: HTMLElement | null) => cibles?.inscrire(cible, element), [cibles, cible]);
}

/** Gives the focus back as the list appears again after `vue` leaves a sub-view. */
export function useRetourFocus(vue: VueEspace): CiblesFocus {
  const elements = useRef(new Map<CibleFocus, HTMLElement>());
  const origine = useRef<CibleFocus | null>(null);
  const precedente = useRef(vue);

  // In the commit that draws the list, once its controls are in the page and its scroll is restored.
  useLayoutEffect(() => {
    const avant = precedente.current;
    precedente.current = vue;
    if (avant === vue || vue !== 'liste') return;
    const cible = origine.current;
    origine.current = null;
    const element = (cible && elements.current.get(cible)) ?? elements.current.get('recherche');
    element?.focus();
  }, [vue]);

  const cibles = useRef<CiblesFocus>({
    inscrire: (cible, element) => {
      if (element) elements.current.set(cible, element);
      else elements.current.delete(cible);
    },
    partir: (cible) => {
      if (precedente.current === 'liste') origine.current = cible;
    },
  });
  return cibles.current;
}
