// A magasin as React state: the component renders again whenever the magasin's value changes.

import { useSyncExternalStore } from 'react';
import type { Magasin } from './magasin';

/** What a screen needs of a magasin (the conflict queue and the collaborator's client offer the same). */
export type MagasinLisible<T> = Pick<Magasin<T>, 'lire' | 'abonner'>;

export function useMagasin<T>({ lire, abonner }: MagasinLisible<T>): T {
  return useSyncExternalStore(abonner, lire, lire);
}
