// Collaborator mode: the interface in a collaborator's browser, served by the owner's LAN server. It
// detects the mode at load time, signs in through the join screen, reads the owner's published tables,
// sends each change to the server and queues it while the network is away. The shell imports from here.

export type { ModeSecondaire, RequeteMutation, ComptePublic, TablesCollaborateur, ReponseJson } from './types';
export * from './messages';
export type { libelleAppareil } from './appareil';
export type { lireJeton, ecrireJeton, retirerJeton, CLE_JETON } from './jeton';
export type { demanderInfo, rejoindreEquipe, demanderSel, connecterCollaborateur, lireSnapshot, envoyerMutation, deconnecterServeur, ReponseSnapshot, ReponseMutation, DemandeConnexion } from './api';
export { detecterModeSecondaire, type CHEMIN_REJOINDRE, type META_MARQUEUR_HOTE, type EnvironnementDetection } from './detection';
export type { CLE_FILE_HORS_LIGNE, lireFileHorsLigne } from './fileHorsLigne';
export type { creerClientCollaborateur, ClientCollaborateur, EtatCollaborateur, ResultatChangement, Changement, DependancesClient } from './clientCollaborateur';
export type { sourceCollaborateur } from './sourceCollaborateur';
export type { EcranRejoindreEquipe } from './EcranRejoindreEquipe';
