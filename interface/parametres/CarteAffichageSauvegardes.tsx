// The display card as the settings page shows it: the account's form display, with the encrypted backup
// buttons and the example records' buttons in its action row. A restore that brought a profile makes it
// the one in memory.

import type { Ref } from 'react';
import { CarteAffichage } from '../accounts';
import { superposerStructure, type ContexteCarte, type DeclarationCarte } from '../core';
import { BoutonsSauvegarde } from '../sync';
import { useExemples } from './useExemples';

function CarteAffichageSauvegardes({
  affichage,
  structure,
  definirStructure,
  utilisateur,
  donneesModifiees,
  surMessage,
  ref,
}: ContexteCarte & { ref?: Ref<HTMLElement> }) {
  const exemples = useExemples({ utilisateur, donneesModifiees, surMessage });
  return (
    <CarteAffichage ref={ref} affichage={affichage}>
      <BoutonsSauvegarde
        structure={structure}
        utilisateur={utilisateur}
        surMessage={surMessage}
        surRestauree={(restauree) => {
          if (restauree) definirStructure(superposerStructure(restauree));
          donneesModifiees();
        }}
      />
      <button type="button" className="velmor-bouton" data-testid="btn-generer-exemples" disabled={exemples.occupe} onClick={() => void exemples.generer()}>
        Générer des exemples
      </button>
      <button
        type="button"
        className="velmor-bouton velmor-bouton-destructif"
        data-testid="btn-effacer-exemples"
        disabled={exemples.occupe}
        onClick={() => void exemples.effacer()}
      >
        Effacer les exemples
      </button>
    </CarteAffichage>
  );
}

export const carteAffichage: DeclarationCarte = { cle: 'affichage', rubrique: 'Affichage', Carte: CarteAffichageSauvegardes };
