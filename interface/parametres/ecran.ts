// The settings screen's place in the shell: the owner's machine only, for roles that manage settings.

import type { DeclarationEcran } from '../core';

export const ecranParametres: DeclarationEcran = {
  ecran: 'parametres',
  titre: 'Paramètres',
  icone: 'parametres',
  libelles: { menu: 'Paramètres', plus: 'Paramètres' },
  permission: 'peutGererParametres',
  collaborateur: false,
  charger: () => import('./EcranParametres').then((module) => module.EcranParametres),
  pointsEntree: ['menu_modules', 'menu_plus', 'barre_superieure'],
  destinationsSortie: ['precedent', 'accueil'],
  comportementRetour: "Dépile l'historique réel sans perte de contexte",
};
