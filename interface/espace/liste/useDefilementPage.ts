// The window's scroll as the workspace changes view. A sheet or a form opens at its top, however far
// down the page the user was (on a phone the page scrolls with the list); back on the list, the window
// returns where it was, and the table restores its own scroll position as well (useListe).

import { useLayoutEffect, useRef } from 'react';
import type { VueEspace } from '../contexte';

export interface DefilementPage {
  /** Keeps the window's position, before the list gives way to a sub-view (nothing from a sub-view). */
  retenir(): void;
}

function defilerFenetre(haut: number): void {
  try {
    window.scrollTo(0, haut);
  } catch {
    // a window that cannot scroll has nothing to do
  }
}

export function useDefilementPage(vue: VueEspace): DefilementPage {
  const positionListe = useRef(0);
  const precedente = useRef(vue);
  // Before the first paint of the new view, so that it never shows scrolled.
  useLayoutEffect(() => {
    const avant = precedente.current;
    precedente.current = vue;
    if (avant === vue) return;
    defilerFenetre(vue === 'liste' ? positionListe.current : 0);
  }, [vue]);
  return {
    retenir: () => {
      if (precedente.current === 'liste') positionListe.current = window.scrollY;
    },
  };
}
