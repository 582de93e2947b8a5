// Team sharing on the owner's device: the LAN server's commands and status, the 15-minute invitations,
// the snapshot published to the server and the two-second cycle that takes collaborators' changes in.
// The team screen imports from here only.
//
// The shell mounts `ServeurWifiProvider` once in the desktop window; it asks the server's status at start,
// runs the cycle while the server is running and publishes after every local change. Screens read and act
// through `useServeurWifi()`.

export type { EtatServeurWifi, SessionWifi, EssaiRetenu, MutationWifi, ReleveWifi } from './serveur/types';
export { etatParDefaut, lienBaseWifi, PORT_SERVEUR_WIFI } from './serveur/etat';
export {
  demarrerServeurWifi,
  arreterServeurWifi,
  lireEtatServeurWifi,
  publierSnapshotWifi,
  tirerMutationsWifi,
  revoquerSessionWifi,
} from './serveur/commandes';
export * from './serveur/messages';

export type { Invitation, StatutInvitation } from './invitations/invitation';
export { creerInvitation, DUREE_INVITATION_MS, reecrireLienInvitation } from './invitations/creation';
export { validerInvitation } from './invitations/validation';
export { messageInvitation } from './invitations/message';
export {
  lireInvitations,
  enregistrerInvitations,
  ajouterInvitation,
  CLE_INVITATIONS,
  PLAFOND_INVITATIONS,
} from './invitations/stockage';

export { construireSnapshot } from './synchronisation/snapshot';
export { synchroniserServeurWifi, MESURE_CYCLE, type ContexteCycle } from './synchronisation/cycle';
export { signalerDonneesChangees, surDonneesChangees } from '../core/stockage/donneesChangees';
export { etatServeurCourant } from './synchronisation/magasinEtat';
export { ServeurWifiProvider, useServeurWifi, type ServeurWifi } from './synchronisation/ServeurWifi';
export { surFichesRecues } from './synchronisation/fichesRecues';
export { INTERVALLE_CYCLE_MS } from './synchronisation/ServeurWifi';
