// The sections of the two drawer menus: the module menu (full module names, every tool) and the phone's
// "plus" menu (the modules the bottom bar has no room for, short names). The current place is highlighted.
// In a collaborator's browser the session entry signs out of the team instead of locking.

import { catalogueModules } from '../core';
import type { Theme } from '../accounts';
import { ENTREE_ACCUEIL, type EntreeEcran } from './entrees';
import type { Emplacement } from './historique';
import type { EntreeTiroir, SectionTiroir } from './MenuTiroir';

interface Situation {
  emplacement: Emplacement;
  /** The tool screens the role may open, in menu order. */
  outils: readonly EntreeEcran[];
  theme: Theme;
  collaborateur: boolean;
  surEcran(entree: EntreeEcran): void;
  surModule(moduleId: string): void;
  surTheme(): void;
  surVerrouiller(): void;
}

export function sectionsMenus(situation: Situation): { modules: SectionTiroir[]; plus: SectionTiroir[] } {
  const { emplacement, outils, theme, collaborateur } = situation;
  const entreeEcran = (entree: EntreeEcran, libelle: string, prefixe: string): EntreeTiroir => ({
    cle: entree.ecran,
    libelle,
    icone: entree.icone,
    actif: emplacement.ecran === entree.ecran,
    testId: `${prefixe}-${entree.ecran}`,
    surChoix: () => situation.surEcran(entree),
  });
  const entreeModule = (moduleId: string, libelle: string, icone: string, prefixe: string): EntreeTiroir => ({
    cle: moduleId,
    libelle,
    icone,
    actif: emplacement.ecran === 'module' && emplacement.moduleId === moduleId,
    testId: `${prefixe}-${moduleId}`,
    surChoix: () => situation.surModule(moduleId),
  });
  const entreeTheme = (prefixe: string): EntreeTiroir => ({
    cle: 'theme',
    libelle: theme === 'sombre' ? 'Mode clair' : 'Mode sombre',
    icone: theme === 'sombre' ? 'mode-clair' : 'mode-sombre',
    testId: `${prefixe}-theme`,
    surChoix: situation.surTheme,
  });
  const verrouiller = (libelle: string, prefixe: string): EntreeTiroir => ({
    cle: 'verrouiller',
    libelle,
    icone: 'cadenas',
    danger: true,
    testId: `${prefixe}-verrouiller`,
    surChoix: situation.surVerrouiller,
  });

  return {
    modules: [
      { titre: 'Navigation', entrees: [entreeEcran(ENTREE_ACCUEIL, ENTREE_ACCUEIL.menu, 'menu')] },
      { titre: 'Modules métier', entrees: catalogueModules.map((m) => entreeModule(m.id, m.nom, m.icone, 'menu')) },
      { titre: 'Administration & Outils', entrees: outils.map((entree) => entreeEcran(entree, entree.menu, 'menu')) },
      { titre: 'Session & Affichage', entrees: [entreeTheme('menu'), verrouiller(collaborateur ? 'Déconnexion Wi-Fi' : 'Verrouiller la session', 'menu')] },
    ],
    plus: [
      { titre: 'Autres modules', entrees: catalogueModules.slice(3).map((m) => entreeModule(m.id, m.nomCourt, m.icone, 'plus')) },
      { titre: 'Administration & Outils', entrees: [ENTREE_ACCUEIL, ...outils].map((entree) => entreeEcran(entree, entree.plus, 'plus')) },
      { titre: 'Affichage & Session', entrees: [entreeTheme('plus'), verrouiller(collaborateur ? 'Déconnexion Wi-Fi' : 'Verrouiller', 'plus')] },
    ],
  };
}
