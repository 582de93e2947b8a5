// The application shell: the master device's window (initialisation, unlock, unlocked session), the frame
// with its bars and menus, the home dashboard, navigation with its history and back request, and the
// registry of the screens that subsystems add (each declares its screens beside its code; `registre.ts`
// lists them).

export { SessionMaitre } from './SessionMaitre';
export { SessionCollaborateur } from './SessionCollaborateur';
