// The phone action sheet of one row. Its document actions close it first: the preview opens in its place,
// and a print's message shows in the banner under it.

import { type DefinitionModule, type Fiche, libelleFiche } from '../../core';
import type { DroitsEspace } from '../contexte';
import { Dialogue } from '../../ui';
import type { ActionsDocuments } from './useActionsDocuments';
import '../../styles/espace-barres.css';

interface Proprietes {
  module: DefinitionModule;
  fiche: Fiche;
  droits: DroitsEspace;
  documents: ActionsDocuments;
  surFermer(): void;
  surOuvrir(): void;
  surModifier(): void;
  surSupprimer(): void;
}

export function MenuActionsLigne({ module, fiche, droits, documents, surFermer, surOuvrir, surModifier, surSupprimer }: Proprietes) {
  return (
    <Dialogue
      libelle={`Actions — ${libelleFiche(fiche)}`}
      surFermeture={surFermer}
      testId={`menu-actions-ligne-${module.id}`}
      className="velmor-feuille-actions"
    >
      <div className="velmor-barre-feuille">
        <button type="button" className="velmor-bouton" data-testid="btn-retour-actions-ligne" onClick={surFermer}>
          Retour
        </button>
        <strong className="velmor-barre-feuille-titre">{libelleFiche(fiche)}</strong>
        <button type="button" className="velmor-bouton" data-testid="btn-fermer-actions-ligne" onClick={surFermer}>
          Fermer
        </button>
      </div>
      <div className="velmor-liste-actions">
        <button type="button" className="velmor-bouton" data-testid={`action-ouvrir-${module.id}`} onClick={surOuvrir}>
          Ouvrir la fiche détaillée
        </button>
        {droits.peutEcrire && (
          <button type="button" className="velmor-bouton" onClick={surModifier}>
            Modifier l'enregistrement
          </button>
        )}
        <button
          type="button"
          className="velmor-bouton"
          data-testid={`action-pdf-ligne-${module.id}`}
          disabled={!documents.apercuLigne.disponible}
          onClick={() => {
            surFermer();
            documents.apercuLigne.lancer(fiche);
          }}
        >
          Consulter / PDF A4 interne
        </button>
        <button
          type="button"
          className="velmor-bouton"
          disabled={!documents.imprimerLigne.disponible}
          onClick={() => {
            surFermer();
            documents.imprimerLigne.lancer(fiche);
          }}
        >
          Imprimer A4
        </button>
        {droits.peutSupprimer && (
          <button type="button" className="velmor-bouton velmor-bouton-destructif" onClick={surSupprimer}>
            Supprimer
          </button>
        )}
      </div>
    </Dialogue>
  );
}
