// The toolbar of the list's alignment mode: what is targeted, the scope, and the horizontal, vertical and
// padding values of the targeted cell, each button writing its value at once. With nothing targeted only
// the paddings act, on the whole table.

import type { MiseEnPageTableau, StyleCellule } from '../../documents';
import type { DefinitionModule } from '../../core';
import { libelleCible, styleAffiche, type PorteeAlignement } from './alignementListe';
import type { ModeAlignement } from './useModeAlignement';
import '../../styles/espace-alignement.css';

type Membre = keyof StyleCellule;

const GROUPES: readonly { membre: Membre; titre: string; valeurs: readonly [string, string][] }[] = [
  {
    membre: 'h',
    titre: 'Horizontal',
    valeurs: [
      ['left', 'Gauche'],
      ['center', 'Centré'],
      ['right', 'Droite'],
    ],
  },
  {
    membre: 'v',
    titre: 'Vertical',
    valeurs: [
      ['top', 'Haut'],
      ['middle', 'Milieu'],
      ['bottom', 'Bas'],
    ],
  },
  {
    membre: 'pad',
    titre: 'Marges',
    valeurs: [
      ['compact', 'Compact'],
      ['normal', 'Normal'],
      ['confort', 'Confort'],
    ],
  },
];

const PORTEES: readonly PorteeAlignement[] = ['Cellule', 'Colonne'];

interface Proprietes {
  module: DefinitionModule;
  miseEnPage: MiseEnPageTableau;
  mode: ModeAlignement;
}

export function BarreAlignement({ module, miseEnPage, mode }: Proprietes) {
  const { cible } = mode;
  const actives = styleAffiche(module, miseEnPage, cible);
  return (
    <div
      className="velmor-barre-alignement velmor-carte"
      role="toolbar"
      aria-label="Alignement et espacement des cellules du tableau"
      data-testid="barre-alignement-cellules"
    >
      <p className="velmor-alignement-cible" data-testid="align-cible-label" aria-live="polite">
        {libelleCible(module, cible)}
      </p>
      <div className="velmor-alignement-groupes">
        <div className="velmor-alignement-groupe" role="group" aria-label="Portée">
          <span className="velmor-alignement-titre">Portée</span>
          {PORTEES.map((portee) => (
            <button
              key={portee}
              type="button"
              className={mode.portee === portee ? 'velmor-bouton velmor-bouton-primaire' : 'velmor-bouton'}
              aria-pressed={mode.portee === portee}
              data-testid={`align-portee-${portee.toLowerCase()}`}
              onClick={() => mode.choisirPortee(portee)}
            >
              {portee}
            </button>
          ))}
        </div>
        {GROUPES.map(({ membre, titre, valeurs }) => (
          <div key={membre} className="velmor-alignement-groupe" role="group" aria-label={titre}>
            <span className="velmor-alignement-titre">{titre}</span>
            {valeurs.map(([valeur, libelle]) => {
              const active = actives[membre] === valeur;
              return (
                <button
                  key={valeur}
                  type="button"
                  className={active ? 'velmor-bouton velmor-bouton-primaire' : 'velmor-bouton'}
                  aria-pressed={active}
                  disabled={membre !== 'pad' && cible === null}
                  data-testid={`align-${membre}-${valeur}`}
                  onClick={() => mode.regler({ [membre]: valeur })}
                >
                  {libelle}
                </button>
              );
            })}
          </div>
        ))}
        <button type="button" className="velmor-bouton velmor-alignement-reinitialiser" data-testid="align-reset" onClick={mode.reinitialiser}>
          Réinitialiser
        </button>
      </div>
    </div>
  );
}
