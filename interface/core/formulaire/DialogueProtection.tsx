// The unsaved-changes dialog of the form: keep typing, abandon (the draft of a new record stays), or save.

import { Dialogue } from '../../ui';

interface Proprietes {
  surContinuer(): void;
  surAbandonner(): void;
  surEnregistrer(): void;
}

export function DialogueProtection({ surContinuer, surAbandonner, surEnregistrer }: Proprietes) {
  return (
    <Dialogue libelle="Modifications non enregistrées" surFermeture={surContinuer} testId="modal-protection-saisie">
      <h2 className="velmor-dialogue-titre">Modifications non enregistrées</h2>
      <p>Vous avez commencé à renseigner ce formulaire. Souhaitez-vous enregistrer avant de quitter ou abandonner vos modifications ?</p>
      <div className="velmor-dialogue-actions">
        <button type="button" className="velmor-bouton" data-testid="btn-continuer-saisie" data-focus-initial onClick={surContinuer}>
          Continuer la saisie
        </button>
        <button type="button" className="velmor-bouton velmor-bouton-destructif" data-testid="btn-abandonner-saisie" onClick={surAbandonner}>
          Abandonner
        </button>
        <button type="button" className="velmor-bouton velmor-bouton-primaire" data-testid="btn-enregistrer-quitter" onClick={surEnregistrer}>
          Enregistrer
        </button>
      </div>
    </Dialogue>
  );
}
