// The about screen's place in the shell: every role, everywhere.

import type { DeclarationEcran } from '../../core';

export const ecranApropos: DeclarationEcran = {
  ecran: 'apropos',
  titre: 'À propos',
  icone: 'info',
  libelles: { menu: 'À propos', plus: 'À propos', laterale: 'À propos' },
  collaborateur: true,
  charger: () => import('./EcranAPropos').then((module) => module.EcranAPropos),
  pointsEntree: ['menu_modules', 'menu_plus'],
  destinationsSortie: ['precedent', 'accueil'],
  comportementRetour: "Dépile l'historique réel",
};
