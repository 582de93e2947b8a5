// The settings screen: its place in the shell.

export { ecranParametres } from './ecran';
