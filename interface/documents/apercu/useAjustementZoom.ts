// The viewer's zoom, kept in step with the stage: recomputed after each drawing, when the stage changes
// size and when the window is resized, by the rules of zoom.ts.

import { useCallback, useLayoutEffect, useState, type RefObject } from 'react';
import type { Orientation } from '../types';
import { HAUTEUR_MIN_FEUILLE, LARGEUR_FEUILLE, tailleCadre, zoomAjuste, zoomMoins, zoomPlus, type Dimensions, type ModeAjustement } from './zoom';

export interface AjustementZoom {
  zoom: number;
  mode: ModeAjustement;
  /** The frame that holds the scaled sheet. */
  cadre: Dimensions;
  moins(): void;
  plus(): void;
  choisirMode(mode: 'largeur' | 'page'): void;
}

export function useAjustementZoom(scene: RefObject<HTMLElement | null>, feuille: RefObject<HTMLElement | null>, orientation: Orientation): AjustementZoom {
  const [zoom, setZoom] = useState(1);
  const [mode, setMode] = useState<ModeAjustement>('largeur');
  const [hauteurFeuille, setHauteurFeuille] = useState(HAUTEUR_MIN_FEUILLE[orientation]);
  const largeurFeuille = LARGEUR_FEUILLE[orientation];

  const recalculer = useCallback(() => {
    const elementScene = scene.current;
    if (!elementScene) return;
    // offsetHeight ignores the scale transform: it is the sheet's own drawn height.
    const hauteur = Math.max(HAUTEUR_MIN_FEUILLE[orientation], feuille.current?.offsetHeight ?? 0);
    setHauteurFeuille(hauteur);
    setZoom((actuel) =>
      zoomAjuste(mode, actuel, { largeur: elementScene.clientWidth, hauteur: elementScene.clientHeight }, { largeur: largeurFeuille, hauteur }),
    );
  }, [scene, feuille, orientation, mode, largeurFeuille]);

  // After each drawing: a new page, orientation or content may change the sheet's height. Setting the
  // same values again does not draw again.
  useLayoutEffect(() => recalculer());

  useLayoutEffect(() => {
    window.addEventListener('resize', recalculer);
    const observateur = typeof ResizeObserver === 'function' ? new ResizeObserver(() => recalculer()) : null;
    if (scene.current) observateur?.observe(scene.current);
    return () => {
      window.removeEventListener('resize', recalculer);
      observateur?.disconnect();
    };
  }, [recalculer, scene]);

  return {
    zoom,
    mode,
    cadre: tailleCadre(zoom, { largeur: largeurFeuille, hauteur: hauteurFeuille }),
    moins: () => {
      setMode('manuel');
      setZoom(zoomMoins);
    },
    plus: () => {
      setMode('manuel');
      setZoom(zoomPlus);
    },
    choisirMode: setMode,
  };
}
