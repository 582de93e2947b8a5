// Where the user is (a screen, and the module on the module screen) and the history the back action walks.

import type { CleEcran } from './ecrans';

export interface Emplacement {
  ecran: CleEcran;
  /** Only for the module screen: `module1` … `module5`. */
  moduleId?: string;
}

/** The history keeps the newest places only, so that a long session cannot grow it without bound. */
export const PLAFOND_HISTORIQUE = 40;

export const EMPLACEMENT_ACCUEIL: Emplacement = Object.freeze({ ecran: 'accueil' });

/** Same screen and same module (a missing module counts as empty). */
export function memeEmplacement(a: Emplacement, b: Emplacement): boolean {
  return a.ecran === b.ecran && (a.moduleId ?? '') === (b.moduleId ?? '');
}

/** The history after leaving `courant` for `destination`: unchanged when both are the same place. */
export function empilerHistorique(historique: readonly Emplacement[], courant: Emplacement, destination: Emplacement): Emplacement[] {
  if (memeEmplacement(courant, destination)) return [...historique];
  const suivant = [...historique, { ...courant }];
  return suivant.length > PLAFOND_HISTORIQUE ? suivant.slice(suivant.length - PLAFOND_HISTORIQUE) : suivant;
}

/**
 * Where back leads from `courant`: the newest place of the history, or home when the history is empty and
 * the user is elsewhere; nothing at home with an empty history.
 */
export function depilerHistorique(historique: readonly Emplacement[], courant: Emplacement): { emplacement: Emplacement; historique: Emplacement[] } | null {
  if (historique.length > 0) {
    return { emplacement: historique[historique.length - 1], historique: historique.slice(0, -1) };
  }
  if (courant.ecran !== 'accueil') return { emplacement: EMPLACEMENT_ACCUEIL, historique: [] };
  return null;
}
