// Accounts and session of the master device: credentials and roles, the first
// start, the PIN lock, themes and layout.
//
// At start-up the interface calls `demarrerAppareilMaitre()` (opens the store, reads the accounts and the
// profile, decides the state); the application shell renders the matching screen with its result.

export { hacherSecret, genererSelHex } from './identification/secret';
export * from './identification/roles';
export { lireComptes, compteLu, type Compte } from './identification/compte';
export { creerCollaborateur } from './identification/collaborateur';
export { filtrerPin, estPinValide } from './identification/validation';

export { demarrerAppareilMaitre, type EtatDemarrage } from './session/demarrage';
export * from './session/messages';
export { surveillerSession } from './session/surveillance';
export { useSessionMaitre } from './session/useSessionMaitre';

export * from './affichage/constantes';
export * from './affichage/theme';
export * from './affichage/affichageFormulaire';
export { REQUETE_TELEPHONE } from './affichage/disposition';
export { useAffichage, type Affichage } from './affichage/useAffichage';
export { TitreAjuste } from './affichage/TitreAjuste';

export { EnTeteMinimal, LOGO_APPLICATION } from './EnTeteMinimal';

export { octetsDuHex } from './identification/secret';
export { EcranInitialisation } from './initialisation/EcranInitialisation';
export { MARQUE_ACCUEIL, marquerAffichage } from './marquesAffichage';
export { EcranDeverrouillage } from './session/EcranDeverrouillage';
export { type SessionMaitre } from './session/useSessionMaitre';

export { CarteAffichage } from './parametres/CarteAffichage';
export { carteIdentite, carteVisuels } from './parametres/cartes';
