// The application shell: the master device's window (initialisation, unlock, unlocked session), the frame
// with its bars and menus, the home dashboard, navigation with its history and back request, and the
// registry of the screens that subsystems add (each declares its screens beside its code; `registre.ts`
// lists them).

export { SessionMaitre } from './SessionMaitre';
export type { Coquille } from './Coquille';
export type { registreEcrans, declarationEcran } from './registre';
export type { tableEcrans, DefinitionEcran } from './ecrans';
export type { empilerHistorique, depilerHistorique, memeEmplacement, PLAFOND_HISTORIQUE, Emplacement } from './historique';
export type { demanderRetour, EVENEMENT_RETOUR } from './retour';
export type { ecranAutorise } from './autorisations';
export type { lireCompteursModules, compteursDepuisTables, totalCompteurs, CompteursModules } from './compteurs';

export { type CoteCollaborateur } from './Coquille';
export { SessionCollaborateur } from './SessionCollaborateur';
