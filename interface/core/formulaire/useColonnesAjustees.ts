// Measures the form grid after layout and whenever its size changes, and gives the columns each field
// takes at that width (see ajustementColonnes.ts).
//
// What is measured comes from the style sheet: each field's case states the columns the current window
// gives it (`--velmor-colonnes`, chosen by the same width rules as the rest of the layout) and, for a
// field that has one, its narrowest width (`min-width`). The adjusted columns go into another variable,
// so measuring again never reads back its own result. Without the style sheet (nothing to measure) the
// cases keep their columns.

import { useLayoutEffect, useState, type RefObject } from 'react';
import { colonnesAjustees, type CaseMesuree } from './ajustementColonnes';

function mesurerCase(element: Element): CaseMesuree | null {
  const style = getComputedStyle(element);
  const colonnes = Number.parseInt(style.getPropertyValue('--velmor-colonnes'), 10);
  if (!Number.isFinite(colonnes)) return null;
  const minimumPx = Number.parseFloat(style.minWidth);
  return { colonnes, minimumPx: Number.isFinite(minimumPx) ? minimumPx : 0 };
}

function memes(a: readonly (number | null)[], b: readonly (number | null)[]): boolean {
  return a.length === b.length && a.every((valeur, position) => valeur === b[position]);
}

/**
 * For each case of the grid, in order, the columns it takes instead of its own, or null when it keeps
 * them. `cle` changes when the fields or their placement change.
 */
export function useColonnesAjustees(grille: RefObject<HTMLElement | null>, cle: string): (number | null)[] {
  const [ajustees, setAjustees] = useState<(number | null)[]>([]);

  useLayoutEffect(() => {
    const element = grille.current;
    if (!element) return;
    const mesurer = () => {
      const mesures = [...element.children].map(mesurerCase);
      let suivantes: (number | null)[] = [];
      if (mesures.every((mesure): mesure is CaseMesuree => mesure !== null)) {
        const colonnes = colonnesAjustees(mesures, element.clientWidth);
        suivantes = colonnes.map((nombre, position) => (nombre === mesures[position].colonnes ? null : nombre));
      }
      setAjustees((actuelles) => (memes(actuelles, suivantes) ? actuelles : suivantes));
    };
    mesurer();
    if (typeof ResizeObserver !== 'function') return;
    const observateur = new ResizeObserver(mesurer);
    observateur.observe(element);
    return () => observateur.disconnect();
  }, [grille, cle]);

  return ajustees;
}
