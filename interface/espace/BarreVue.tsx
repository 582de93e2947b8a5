// The bar over a sub-view: "Retour", the sub-view's title, and "Annuler" (form) or "Fermer" (sheet).
// Both buttons leave the sub-view as the back action does: a form with changes asks first.

import type { DefinitionModule } from '../core';
import type { VueEspace } from './contexte';
import '../styles/espace-barres.css';

interface Proprietes {
  module: DefinitionModule;
  vue: Exclude<VueEspace, 'liste'>;
  /** The form edits a stored record (else it creates one). */
  edition: boolean;
  surQuitter(): void;
}

export function BarreVue({ module, vue, edition, surQuitter }: Proprietes) {
  const titre = vue === 'formulaire' ? `${edition ? 'Modifier' : 'Nouveau'} · ${module.objetCentral}` : `Fiche · ${module.objetCentral}`;
  return (
    <div className="velmor-barre-vue" data-testid="barre-contextuelle-module">
      <button type="button" className="velmor-bouton" data-testid="btn-retour-vue-module" onClick={surQuitter}>
        Retour
      </button>
      <strong className="velmor-barre-vue-titre">{titre}</strong>
      <button type="button" className="velmor-bouton" data-testid="btn-fermer-vue-module" onClick={surQuitter}>
        {vue === 'formulaire' ? 'Annuler' : 'Fermer'}
      </button>
    </div>
  );
}
