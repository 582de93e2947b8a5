// The contextual bar of secondary screens (phone layout): back, the screen's title, and home.

interface Proprietes {
  titre: string;
  afficherAccueil: boolean;
  surRetour(): void;
  surAccueil(): void;
}

export function BarreContextuelle({ titre, afficherAccueil, surRetour, surAccueil }: Proprietes) {
  return (
    <div className="velmor-barre-contextuelle" data-testid="barre-contextuelle">
      <button type="button" className="velmor-bouton" data-testid="btn-retour-contextuel" onClick={surRetour}>
        Retour
      </button>
      <strong className="velmor-contextuelle-titre">{titre}</strong>
      {afficherAccueil ? (
        <button type="button" className="velmor-bouton" data-testid="btn-accueil-contextuel" onClick={surAccueil}>
          Accueil
        </button>
      ) : (
        <span className="velmor-contextuelle-vide" aria-hidden="true" />
      )}
    </div>
  );
}
