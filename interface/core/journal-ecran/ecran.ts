// The audit journal's place in the shell: roles with the audit right, never in a collaborator's browser.

import type { DeclarationEcran } from '../ecrans';

export const ecranJournal: DeclarationEcran = {
  ecran: 'journal',
  titre: "Journal d'audit SHA-256",
  icone: 'journal',
  libelles: { menu: 'Journal SHA-256', plus: 'Audit SHA-256', laterale: 'Audit' },
  permission: 'peutVoirAudit',
  collaborateur: false,
  charger: () => import('./EcranJournal').then((module) => module.EcranJournal),
  pointsEntree: ['menu_modules', 'menu_plus'],
  destinationsSortie: ['precedent', 'accueil'],
  comportementRetour: "Dépile l'historique réel",
};
