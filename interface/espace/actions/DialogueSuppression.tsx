// Confirmation of a deletion, naming what will be deleted.

import { Dialogue } from '../../ui';

interface Proprietes {
  nom: string;
  enCours: boolean;
  surAnnuler(): void;
  surConfirmer(): void;
}

export function DialogueSuppression({ nom, enCours, surAnnuler, surConfirmer }: Proprietes) {
  return (
    <Dialogue libelle="Confirmer la suppression" surFermeture={surAnnuler}>
      <h2 className="velmor-dialogue-titre">Confirmer la suppression</h2>
      <p>
        Voulez-vous supprimer définitivement <strong>{nom}</strong> ? Cette opération est enregistrée dans le journal d'audit SHA-256.
      </p>
      <div className="velmor-dialogue-actions">
        <button type="button" className="velmor-bouton" data-focus-initial onClick={surAnnuler}>
          Annuler
        </button>
        <button type="button" className="velmor-bouton velmor-bouton-destructif" data-testid="confirmer-suppression" disabled={enCours} onClick={surConfirmer}>
          Confirmer la suppression
        </button>
      </div>
    </Dialogue>
  );
}
