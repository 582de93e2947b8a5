// The top bar: back (medium widths), module menu button (below desktop), side-bar fold (desktop), logo and
// product name, then theme, settings and padlock. In a collaborator's browser the padlock ends the Wi-Fi
// session instead of locking.

import { NOM_PRODUIT } from '../bridge';
import { TitreAjuste, type Theme, LOGO_APPLICATION } from '../accounts';
import { Icone } from '../ui';

interface Proprietes {
  surAccueil: boolean;
  compact: boolean;
  theme: Theme;
  menuModulesOuvert: boolean;
  barreRepliee: boolean;
  afficherParametres: boolean;
  identifiant: string;
  /** A collaborator's browser: the padlock signs out of the team. */
  collaborateur?: boolean;
  surRetour(): void;
  surMenuModules(): void;
  surReplier(): void;
  surTheme(): void;
  surParametres(): void;
  surVerrouiller(): void;
}

export function BarreSuperieure(p: Proprietes) {
  return (
    <header className="velmor-barre-superieure">
      {!p.surAccueil && (
        <button
          type="button"
          className="velmor-bouton-icone velmor-seulement-moyen"
          aria-label="Retour"
          title="Retour"
          data-testid="btn-retour-header"
          onClick={p.surRetour}
        >
          <Icone nom="chevron-gauche" />
        </button>
      )}
      <button
        type="button"
        className="velmor-bouton velmor-bouton-menu velmor-sous-bureau"
        aria-label="Menu principal"
        aria-expanded={p.menuModulesOuvert}
        aria-controls="drawer-modules"
        data-testid="bouton-menu-mobile"
        onClick={p.surMenuModules}
      >
        <Icone nom="menu" />
        <span className="velmor-masque-telephone">Modules</span>
      </button>
      <button
        type="button"
        className="velmor-bouton velmor-seulement-bureau"
        aria-pressed={p.barreRepliee}
        data-testid="bouton-replier-menu"
        onClick={p.surReplier}
      >
        {p.barreRepliee ? 'Afficher menu' : 'Masquer menu'}
      </button>
      <img className="velmor-entete-logo" src={LOGO_APPLICATION} alt="" width={34} height={34} />
      <TitreAjuste
        balise="span"
        className="velmor-entete-titre"
        texte={NOM_PRODUIT}
        minPx={10}
        maxPx={16.5}
        ajuster={p.compact}
        data-testid="titre-app-header"
      />
      <div className="velmor-entete-actions">
        <button
          type="button"
          className="velmor-bouton-icone velmor-masque-telephone"
          aria-label="Changer de thème"
          title="Changer de thème"
          data-testid="bouton-theme"
          onClick={p.surTheme}
        >
          <Icone nom={p.theme === 'sombre' ? 'mode-clair' : 'mode-sombre'} />
        </button>
        {p.afficherParametres && (
          <button
            type="button"
            className="velmor-bouton-icone velmor-masque-telephone"
            aria-label="Paramètres"
            title="Paramètres"
            data-testid="bouton-parametres"
            onClick={p.surParametres}
          >
            <Icone nom="parametres" />
          </button>
        )}
        <button
          type="button"
          className="velmor-bouton-icone"
          aria-label={p.collaborateur ? 'Déconnecter la session Wi-Fi' : 'Verrouiller la session'}
          title={p.collaborateur ? `Déconnexion (${p.identifiant})` : `Verrouiller (${p.identifiant})`}
          data-testid="bouton-verrouiller"
          onClick={p.surVerrouiller}
        >
          <Icone nom="cadenas" />
        </button>
      </div>
    </header>
  );
}
