// Accounts and session of the master device: credentials and roles, the organisation profile, the first
// start, the PIN lock, themes and layout.
//
// At start-up the interface calls `demarrerAppareilMaitre()` (opens the store, reads the accounts and the
// profile, decides the state); the application shell renders the matching screen with its result.

export * from './structure/pays';
export * from './structure/structure';
export { lireStructure, enregistrerStructure, CLE_STRUCTURE, MESSAGE_STRUCTURE_ENREGISTREE, type ResultatStructure } from './structure/stockageStructure';

export { hacherSecret, genererSelHex, ITERATIONS_SECRET } from './identification/secret';
export * from './identification/roles';
export { lireComptes, compteLu, compteParIdentifiant, memeIdentifiant, type Compte } from './identification/compte';
export { initialiserProprietaire, type ResultatInitialisation } from './identification/proprietaire';
export {
  creerCollaborateur,
  MESSAGE_COLLABORATEUR_INCOMPLET,
  MESSAGE_IDENTIFIANT_EXISTANT,
  type DemandeCollaborateur,
  type ResultatCollaborateur,
} from './identification/collaborateur';
export { filtrerPin, estPinValide } from './identification/validation';

export { demarrerAppareilMaitre, type EtatDemarrage } from './session/demarrage';
export { deciderDemarrage, type DecisionDemarrage } from './session/decision';
export { CLE_SESSION, lireCleSession, ecrireCleSession, retirerCleSession } from './session/cleSession';
export * from './session/messages';
export { surveillerSession, inactiviteExpiree, arrierePlanExpire, LIMITE_SESSION_MAITRE_MS, INTERVALLE_CONTROLE_MS, type OptionsSurveillance } from './session/surveillance';
export { useSessionMaitre, type SessionMaitre as EtatSessionMaitre } from './session/useSessionMaitre';

export * from './affichage/constantes';
export * from './affichage/theme';
export * from './affichage/affichageFormulaire';
export { estTelephoneCompact, clavierEcranOuvert, mesurerFenetre, type MesuresFenetre } from './affichage/disposition';
export { useAffichage, type Affichage } from './affichage/useAffichage';
export { ajusterTaillePolice, effacerAjustement } from './affichage/ajusterTaillePolice';
export { TitreAjuste } from './affichage/TitreAjuste';

export { EnTeteMinimal, LOGO_APPLICATION } from './EnTeteMinimal';
