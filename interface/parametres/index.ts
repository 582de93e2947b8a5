// The settings screen: its place in the shell.

export { ecranParametres } from './ecran';

export type { useExemples } from './useExemples';
