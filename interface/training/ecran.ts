// The offline course's place in the shell: every role, on the owner's machine and in collaborators'
// browsers.

import type { DeclarationEcran } from '../core';

export const ecranFormation: DeclarationEcran = {
  ecran: 'formation',
  titre: 'Formation hors ligne',
  icone: 'formation',
  libelles: { menu: 'Formation', plus: 'Formation', laterale: 'Formation' },
  collaborateur: true,
  charger: () => import('./EcranFormation').then((module) => module.EcranFormation),
  pointsEntree: ['menu_modules', 'menu_plus', 'module'],
  destinationsSortie: ['precedent', 'accueil', 'apercu_pdf'],
  comportementRetour: "Dépile l'historique réel",
};
