// Collaborator mode: the interface in a collaborator's browser, served by the owner's LAN server. It
// detects the mode at load time, signs in through the join screen, reads the owner's published tables,
// sends each change to the server and queues it while the network is away. The shell imports from here.

export type { ModeSecondaire } from './types';
export * from './messages';
export { detecterModeSecondaire } from './detection';
