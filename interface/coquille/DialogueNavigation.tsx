// Asked before leaving a module form that holds unsaved input.

import { Dialogue } from '../ui';

interface Proprietes {
  surContinuer(): void;
  surQuitter(): void;
}

export function DialogueNavigation({ surContinuer, surQuitter }: Proprietes) {
  return (
    <Dialogue libelle="Quitter le formulaire en cours" surFermeture={surContinuer} testId="modal-protection-nav">
      <h2 className="velmor-dialogue-titre">Modifications non enregistrées</h2>
      <p>Un formulaire en cours comporte des modifications non enregistrées. Voulez-vous rester sur ce formulaire ou quitter sans enregistrer ?</p>
      <div className="velmor-dialogue-actions">
        <button type="button" className="velmor-bouton velmor-bouton-primaire" data-testid="btn-continuer-nav" data-focus-initial onClick={surContinuer}>
          Continuer la saisie
        </button>
        <button type="button" className="velmor-bouton velmor-bouton-destructif" data-testid="btn-quitter-nav" onClick={surQuitter}>
          Quitter sans enregistrer
        </button>
      </div>
    </Dialogue>
  );
}
