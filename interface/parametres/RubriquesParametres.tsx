// The row of chips that takes a phone user straight to one of the four cards of the long settings page.

import type { RefObject } from 'react';

export interface Rubrique {
  libelle: string;
  cible: RefObject<HTMLElement | null>;
}

/** Scrolls the card into view and gives it the focus, so that keyboard users land where they asked. */
function allerA(carte: HTMLElement | null) {
  carte?.scrollIntoView?.({ behavior: 'smooth', block: 'start' });
  carte?.focus({ preventScroll: true });
}

export function RubriquesParametres({ rubriques }: { rubriques: readonly Rubrique[] }) {
  return (
    <nav className="velmor-parametres-rubriques" aria-label="Rubriques des paramètres" data-testid="rubriques-parametres">
      {rubriques.map((rubrique) => (
        <button key={rubrique.libelle} type="button" className="velmor-parametres-puce" onClick={() => allerA(rubrique.cible.current)}>
          {rubrique.libelle}
        </button>
      ))}
    </nav>
  );
}
