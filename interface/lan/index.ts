// Team sharing on the owner's device: the LAN server's commands and status, the 15-minute invitations,
// the snapshot published to the server and the two-second cycle that takes collaborators' changes in.
// The team screen imports from here only.
//
// The shell mounts `ServeurWifiProvider` once in the desktop window; it asks the server's status at start,
// runs the cycle while the server is running and publishes after every local change. Screens read and act
// through `useServeurWifi()`.

export type { EtatServeurWifi, SessionWifi, EssaiRetenu, MutationWifi, ReleveWifi } from './serveur/types';
export type { etatParDefaut, lienBaseWifi, PORT_SERVEUR_WIFI } from './serveur/etat';
export type { demarrerServeurWifi, arreterServeurWifi, lireEtatServeurWifi, publierSnapshotWifi, tirerMutationsWifi, revoquerSessionWifi } from './serveur/commandes';
export * from './serveur/messages';

export type { Invitation, StatutInvitation } from './invitations/invitation';
export type { creerInvitation, DUREE_INVITATION_MS, reecrireLienInvitation } from './invitations/creation';
export type { validerInvitation } from './invitations/validation';
export type { messageInvitation } from './invitations/message';
export type { lireInvitations, enregistrerInvitations, ajouterInvitation, CLE_INVITATIONS, PLAFOND_INVITATIONS } from './invitations/stockage';

export type { construireSnapshot } from './synchronisation/snapshot';
export type { synchroniserServeurWifi, MESURE_CYCLE, ContexteCycle } from './synchronisation/cycle';
export type { etatServeurCourant } from './synchronisation/magasinEtat';
export { ServeurWifiProvider, type useServeurWifi, type ServeurWifi } from './synchronisation/ServeurWifi';
export { surFichesRecues } from './synchronisation/fichesRecues';
export type { INTERVALLE_CYCLE_MS } from './synchronisation/ServeurWifi';

export { detecterModeSecondaire, type ModeSecondaire } from './collaborateur/index';
export { ecranEquipe } from './equipe/ecran';

export { BanniereWifi } from './collaborateur/BanniereWifi';
export { EcranRejoindreEquipe } from './collaborateur/EcranRejoindreEquipe';
export { type DependancesClient } from './collaborateur/clientCollaborateur';
export { MESSAGE_DECONNEXION_MANUELLE } from './collaborateur/messages';
export { sourceCollaborateur } from './collaborateur/sourceCollaborateur';
export { useCollaborateur, type Collaborateur } from './collaborateur/useCollaborateur';
