// What the list remembers per module for the life of the window: search, filter, sort and scroll.

import type { DefinitionModule } from '../../core';
import { magasinDeModule } from '../../ui';
import { FILTRE_TOUS, type Tri } from './recherche';

export interface EtatListe {
  recherche: string;
  filtre: string;
  tri: Tri | null;
  /** Vertical scroll of the list, in pixels. */
  defilement: number;
}

/** Per module id; no screen follows it: the list reads it when it mounts and writes it as it changes. */
const memoire = magasinDeModule<ReadonlyMap<string, EtatListe>>(() => new Map());

/** The remembered state of the module, or its starting state (empty search, all statuses, default sort). */
export function lireEtatListe(module: DefinitionModule): EtatListe {
  const garde = memoire.lire().get(module.id);
  if (garde) return { ...garde, tri: garde.tri ? { ...garde.tri } : null };
  return {
    recherche: '',
    filtre: FILTRE_TOUS,
    tri: module.triDefaut ? { colonne: module.triDefaut.colonne, sens: module.triDefaut.sens } : null,
    defilement: 0,
  };
}

export function memoriserEtatListe(moduleId: string, etat: EtatListe): void {
  memoire.modifier((avant) => new Map(avant).set(moduleId, { ...etat, tri: etat.tri ? { ...etat.tri } : null }));
}
