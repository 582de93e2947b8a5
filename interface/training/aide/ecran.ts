// The interactive help's place in the shell: every role, everywhere.

import type { DeclarationEcran } from '../../core';

export const ecranAide: DeclarationEcran = {
  ecran: 'aide',
  titre: 'Aide interactive',
  icone: 'aide',
  libelles: { menu: 'Aide interactive', plus: 'Aide', laterale: 'Aide' },
  collaborateur: true,
  charger: () => import('./EcranAide').then((module) => module.EcranAide),
  pointsEntree: ['menu_modules', 'menu_plus', 'accueil'],
  destinationsSortie: ['precedent', 'accueil'],
  comportementRetour: "Dépile l'historique réel",
};
