// The application shell: the master device's window (initialisation, unlock, unlocked session), the frame
// with its bars and menus, the home dashboard, navigation with its history and back request, and the
// registry of the screens that subsystems add (each declares its screens beside its code; `registre.ts`
// lists them).

export { SessionMaitre } from './SessionMaitre';
export { Coquille } from './Coquille';
export { registreEcrans, declarationEcran } from './registre';
export { tableEcrans, type DefinitionEcran } from './ecrans';
export { empilerHistorique, depilerHistorique, memeEmplacement, PLAFOND_HISTORIQUE, type Emplacement } from './historique';
export { demanderRetour, EVENEMENT_RETOUR } from './retour';
export { ecranAutorise } from './autorisations';
export { idCourtAppareil, estIdCourtAppareil } from '../core/stockage/idAppareil';
export { lireCompteursModules, compteursDepuisTables, totalCompteurs, type CompteursModules } from './compteurs';
