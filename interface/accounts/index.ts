// Accounts and session of the master device: credentials and roles, the first
// start, the PIN lock, themes and layout.
//
// At start-up the interface calls `demarrerAppareilMaitre()` (opens the store, reads the accounts and the
// profile, decides the state); the application shell renders the matching screen with its result.

export { hacherSecret, genererSelHex, type ITERATIONS_SECRET } from './identification/secret';
export * from './identification/roles';
export { lireComptes, compteLu, type compteParIdentifiant, type memeIdentifiant, type Compte } from './identification/compte';
export type { initialiserProprietaire, ResultatInitialisation } from './identification/proprietaire';
export { creerCollaborateur, type MESSAGE_COLLABORATEUR_INCOMPLET, type MESSAGE_IDENTIFIANT_EXISTANT, type DemandeCollaborateur, type ResultatCollaborateur } from './identification/collaborateur';
export { filtrerPin, estPinValide } from './identification/validation';

export { demarrerAppareilMaitre, type EtatDemarrage } from './session/demarrage';
export type { deciderDemarrage, DecisionDemarrage } from './session/decision';
export type { CLE_SESSION, lireCleSession, ecrireCleSession, retirerCleSession } from './session/cleSession';
export * from './session/messages';
export { surveillerSession, type inactiviteExpiree, type arrierePlanExpire, type LIMITE_SESSION_MAITRE_MS, type INTERVALLE_CONTROLE_MS, type OptionsSurveillance } from './session/surveillance';
export { useSessionMaitre, type SessionMaitre as EtatSessionMaitre } from './session/useSessionMaitre';

export * from './affichage/constantes';
export * from './affichage/theme';
export * from './affichage/affichageFormulaire';
export type { estTelephoneCompact, clavierEcranOuvert, mesurerFenetre, MesuresFenetre } from './affichage/disposition';
export { REQUETE_TELEPHONE } from './affichage/disposition';
export { useAffichage, type Affichage } from './affichage/useAffichage';
export type { ajusterTaillePolice, effacerAjustement } from './affichage/ajusterTaillePolice';
export { TitreAjuste } from './affichage/TitreAjuste';

export { EnTeteMinimal, LOGO_APPLICATION } from './EnTeteMinimal';

export { octetsDuHex } from './identification/secret';
export { EcranInitialisation } from './initialisation/EcranInitialisation';
export { MARQUE_ACCUEIL, marquerAffichage } from './marquesAffichage';
export { EcranDeverrouillage } from './session/EcranDeverrouillage';
export { type SessionMaitre } from './session/useSessionMaitre';

export { CarteAffichage } from './parametres/CarteAffichage';
export { carteIdentite, carteVisuels } from './parametres/cartes';
