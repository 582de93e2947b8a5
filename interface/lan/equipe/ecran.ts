// The team and local Wi-Fi screen's place in the shell: the owner's machine only, for roles that manage
// the team.

import type { DeclarationEcran } from '../../core';

export const ecranEquipe: DeclarationEcran = {
  ecran: 'equipe',
  titre: 'Équipe & Wi-Fi local',
  icone: 'partage',
  libelles: { menu: 'Équipe & Wi-Fi', plus: 'Équipe & Wi-Fi', laterale: 'Équipe' },
  permission: 'peutGererEquipe',
  collaborateur: false,
  charger: () => import('./EcranEquipe').then((module) => module.EcranEquipe),
  pointsEntree: ['menu_modules', 'menu_plus'],
  destinationsSortie: ['precedent', 'accueil'],
  comportementRetour: "Dépile l'historique réel",
};
