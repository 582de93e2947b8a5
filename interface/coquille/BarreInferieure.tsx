// The bottom bar of the phone layout: the first three modules and "Plus".

import { catalogueModules } from '../core';
import { Icone } from '../ui';
import type { Emplacement } from './historique';

interface Proprietes {
  emplacement: Emplacement;
  plusOuvert: boolean;
  surModule(moduleId: string): void;
  surPlus(): void;
}

export function BarreInferieure({ emplacement, plusOuvert, surModule, surPlus }: Proprietes) {
  return (
    <nav className="velmor-barre-inferieure" aria-label="Navigation rapide" data-testid="barre-inferieure">
      {catalogueModules.slice(0, 3).map((module) => {
        const actif = emplacement.ecran === 'module' && emplacement.moduleId === module.id;
        return (
          <button
            key={module.id}
            type="button"
            className={`velmor-inferieure-entree${actif ? ' actif' : ''}`}
            aria-current={actif ? 'page' : undefined}
            data-testid={`bas-${module.id}`}
            onClick={() => surModule(module.id)}
          >
            <Icone nom={module.icone} />
            <span>{module.nomCourt}</span>
          </button>
        );
      })}
      <button
        type="button"
        className={`velmor-inferieure-entree${plusOuvert ? ' actif' : ''}`}
        aria-expanded={plusOuvert}
        aria-controls="drawer-plus"
        data-testid="btn-nav-plus"
        onClick={surPlus}
      >
        <Icone nom="bouton-plus" />
        <span>Plus</span>
      </button>
    </nav>
  );
}
