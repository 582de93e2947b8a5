// The two menus the list opens: the tools drawer (phones) and a row's action sheet (phones). Both close
// when the list gives way to a sub-view.

import { useState } from 'react';
import type { Fiche } from '../../core';

export interface MenusListe {
  outilsOuverts: boolean;
  basculerOutils(): void;
  fermerOutils(): void;
  /** The record whose action sheet is open, or null. */
  menuLigne: Fiche | null;
  ouvrirMenuLigne(fiche: Fiche): void;
  fermerMenuLigne(): void;
  fermerTout(): void;
}

export function useMenusListe(): MenusListe {
  const [outilsOuverts, setOutilsOuverts] = useState(false);
  const [menuLigne, setMenuLigne] = useState<Fiche | null>(null);
  return {
    outilsOuverts,
    basculerOutils: () => setOutilsOuverts((ouverts) => !ouverts),
    fermerOutils: () => setOutilsOuverts(false),
    menuLigne,
    ouvrirMenuLigne: setMenuLigne,
    fermerMenuLigne: () => setMenuLigne(null),
    fermerTout: () => {
      setMenuLigne(null);
      setOutilsOuverts(false);
    },
  };
}
