// The entries of the menus and bars that lead to screens other than a module, with the text each place
// gives them. Guarded screens are left out for a role without their permission (and in a collaborator's
// browser), so that nobody is offered what the navigation would refuse.

import type { Permissions } from '../identification/roles';
import { ecranAutorise } from './autorisations';
import type { CleEcran } from './ecrans';

export interface EntreeEcran {
  ecran: CleEcran;
  icone: string;
  /** Module menu ("Administration & Outils"). */
  menu: string;
  /** "Plus" menu. */
  plus: string;
  /** Side bar; absent: no side-bar entry. */
  laterale?: string;
}

export const ENTREE_ACCUEIL: EntreeEcran = { ecran: 'accueil', icone: 'accueil', menu: 'Tableau de bord', plus: 'Tableau de bord', laterale: 'Accueil' };

export const ENTREES_OUTILS: readonly EntreeEcran[] = [
  { ecran: 'parametres', icone: 'parametres', menu: 'Paramètres', plus: 'Paramètres' },
  { ecran: 'equipe', icone: 'partage', menu: 'Équipe & Wi-Fi', plus: 'Équipe & Wi-Fi', laterale: 'Équipe' },
  { ecran: 'journal', icone: 'journal', menu: 'Journal SHA-256', plus: 'Audit SHA-256', laterale: 'Audit' },
  { ecran: 'formation', icone: 'formation', menu: 'Formation', plus: 'Formation', laterale: 'Formation' },
  { ecran: 'aide', icone: 'aide', menu: 'Aide interactive', plus: 'Aide', laterale: 'Aide' },
  { ecran: 'apropos', icone: 'info', menu: 'À propos', plus: 'À propos', laterale: 'À propos' },
];

export function entreesPermises(permissions: Permissions, collaborateur: boolean): EntreeEcran[] {
  return ENTREES_OUTILS.filter((entree) => ecranAutorise(entree.ecran, permissions, collaborateur));
}
