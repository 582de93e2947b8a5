// The side bar (from 640 px): home, the five modules, then the tools the role may open. Modules show their
// short names at every width (the full name is the module screen's title, and the entry's tooltip); on
// desktop the bar is wider and folds.

import { catalogueModules } from '../core';
import { Icone } from '../ui';
import { ENTREE_ACCUEIL, type EntreeEcran } from './entrees';
import type { Emplacement } from './historique';

interface Proprietes {
  emplacement: Emplacement;
  outils: EntreeEcran[];
  repliee: boolean;
  surEcran(entree: EntreeEcran): void;
  surModule(moduleId: string): void;
}

export function BarreLaterale({ emplacement, outils, repliee, surEcran, surModule }: Proprietes) {
  const entreesEcran = [ENTREE_ACCUEIL, ...outils.filter((entree) => entree.laterale)];
  const lien = (entree: EntreeEcran) => {
    const actif = emplacement.ecran === entree.ecran;
    return (
      <button
        key={entree.ecran}
        type="button"
        className={`velmor-laterale-entree${actif ? ' actif' : ''}`}
        aria-current={actif ? 'page' : undefined}
        title={entree.laterale}
        data-testid={`nav-${entree.ecran}`}
        onClick={() => surEcran(entree)}
      >
        <Icone nom={entree.icone} />
        <span className="velmor-laterale-texte">{entree.laterale}</span>
      </button>
    );
  };
  return (
    <nav className={`velmor-barre-laterale${repliee ? ' repliee' : ''}`} aria-label="Navigation principale">
      {lien(entreesEcran[0])}
      {catalogueModules.map((module) => {
        const actif = emplacement.ecran === 'module' && emplacement.moduleId === module.id;
        return (
          <button
            key={module.id}
            type="button"
            className={`velmor-laterale-entree${actif ? ' actif' : ''}`}
            aria-current={actif ? 'page' : undefined}
            title={module.nom}
            data-testid={`nav-${module.id}`}
            onClick={() => surModule(module.id)}
          >
            <Icone nom={module.icone} />
            <span className="velmor-laterale-texte">{module.nomCourt}</span>
          </button>
        );
      })}
      {entreesEcran.slice(1).map(lien)}
    </nav>
  );
}
