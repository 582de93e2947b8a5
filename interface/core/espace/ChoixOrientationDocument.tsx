// The orientation selector of one kind of document (list or record), as the document actions give it.

import type { ChoixOrientation, Orientation } from './useActionsDocuments';
import '../../styles/espace-documents.css';

export function ChoixOrientationDocument({ libelle, choix }: { libelle: string; choix: ChoixOrientation }) {
  return (
    <select
      aria-label={libelle}
      disabled={!choix.modifiable}
      value={choix.valeur}
      onChange={(evenement) => choix.changer(evenement.target.value as Orientation)}
    >
      <option value="portrait">Portrait</option>
      <option value="paysage">Paysage</option>
    </select>
  );
}
