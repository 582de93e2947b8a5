// Team sharing on the owner's device: the LAN server's commands and status, the 15-minute invitations,
// the snapshot published to the server and the two-second cycle that takes collaborators' changes in.
// The team screen imports from here only.
//
// The shell mounts `ServeurWifiProvider` once in the desktop window; it asks the server's status at start,
// runs the cycle while the server is running and publishes after every local change. Screens read and act
// through `useServeurWifi()`.

export * from './serveur/messages';

export { ServeurWifiProvider } from './synchronisation/ServeurWifi';
export { surFichesRecues } from './synchronisation/fichesRecues';
export { detecterModeSecondaire, type ModeSecondaire } from './collaborateur/index';
export { ecranEquipe } from './equipe/ecran';

export { BanniereWifi } from './collaborateur/BanniereWifi';
export { EcranRejoindreEquipe } from './collaborateur/EcranRejoindreEquipe';
export { type DependancesClient } from './collaborateur/clientCollaborateur';
export { MESSAGE_DECONNEXION_MANUELLE } from './collaborateur/messages';
export { sourceCollaborateur } from './collaborateur/sourceCollaborateur';
export { useCollaborateur, type Collaborateur } from './collaborateur/useCollaborateur';
