// The frame's first Tab stop: a link, out of sight until it has the focus, that takes the keyboard past
// the top bar, the menus and the side bar straight to the main area, where the next Tab reaches the
// screen's own first control.

import type { RefObject } from 'react';
import '../styles/lien-evitement.css';

interface Proprietes {
  /** The main area; it must accept the focus (tabIndex -1). */
  cible: RefObject<HTMLElement | null>;
}

export function LienEvitement({ cible }: Proprietes) {
  return (
    <a
      className="velmor-lien-evitement"
      href="#contenu-principal"
      onClick={(evenement) => {
        // The focus moves, not the address: the page's address stays the application's.
        evenement.preventDefault();
        cible.current?.focus();
      }}
    >
      Aller au contenu principal
    </a>
  );
}
