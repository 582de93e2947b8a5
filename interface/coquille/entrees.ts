// The entries of the menus and bars that lead to screens other than a module, with the text each place
// gives them. Screens a role may not open are left out (and, in a collaborator's browser, those it does
// not offer), so that nobody is offered what the navigation would refuse.

import type { Permissions } from '../definitions';
import type { CleEcran } from '../core';
import { ecranAutorise } from './autorisations';
import { registreEcrans } from './registre';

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

export function entreesPermises(permissions: Permissions, collaborateur: boolean): EntreeEcran[] {
  return registreEcrans
    .filter((declaration) => ecranAutorise(declaration.ecran, permissions, collaborateur))
    .map(({ ecran, icone, libelles }) => ({ ecran, icone, ...libelles }));
}
