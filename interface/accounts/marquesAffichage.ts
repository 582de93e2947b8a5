// Named marks in the page's performance timeline when a main screen has been drawn: the start-up and unlock
// figures of the benchmarks read them (`performance.getEntriesByName`). Nothing else depends on them.

export const MARQUE_DEVERROUILLAGE = 'velmor-deverrouillage-affiche';
export const MARQUE_ACCUEIL = 'velmor-accueil-affiche';

/** Marks `nom` once the frame that shows the current screen has been painted. */
export function marquerAffichage(nom: string): void {
  if (typeof performance?.mark !== 'function' || typeof requestAnimationFrame !== 'function') return;
  requestAnimationFrame(() => setTimeout(() => performance.mark(nom), 0));
}
