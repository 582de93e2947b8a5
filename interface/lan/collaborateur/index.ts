// Collaborator mode: the interface in a collaborator's browser, served by the owner's LAN server. It
// detects the mode at load time, signs in through the join screen, reads the owner's published tables,
// sends each change to the server and queues it while the network is away. The shell imports from here.

export type { ModeSecondaire, RequeteMutation, ComptePublic, TablesCollaborateur, ReponseJson } from './types';
export * from './messages';
export { libelleAppareil } from './appareil';
export { lireJeton, ecrireJeton, retirerJeton, CLE_JETON } from './jeton';
export {
  demanderInfo,
  rejoindreEquipe,
  demanderSel,
  connecterCollaborateur,
  lireSnapshot,
  envoyerMutation,
  deconnecterServeur,
  type ReponseSnapshot,
  type ReponseMutation,
  type DemandeConnexion,
} from './api';
export { detecterModeSecondaire, CHEMIN_REJOINDRE, META_MARQUEUR_HOTE, type EnvironnementDetection } from './detection';
export { CLE_FILE_HORS_LIGNE, lireFileHorsLigne } from './fileHorsLigne';
export {
  creerClientCollaborateur,
  type ClientCollaborateur,
  type EtatCollaborateur,
  type ResultatChangement,
  type Changement,
  type DependancesClient,
} from './clientCollaborateur';
export { sourceCollaborateur } from './sourceCollaborateur';
export { EcranRejoindreEquipe } from './EcranRejoindreEquipe';
