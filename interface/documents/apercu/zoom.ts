// Zoom and fit of the A4 viewer: how large the sheet is drawn in the stage. Pure rules, so that the
// buttons' limits and the fit modes are tested without a layout engine.

import type { Orientation } from '../types';

/** A4 at 96 pixels per inch. The drawn sheet grows taller than its minimum when its content needs it. */
export const LARGEUR_FEUILLE: Readonly<Record<Orientation, number>> = { portrait: 794, landscape: 1123 };
export const HAUTEUR_MIN_FEUILLE: Readonly<Record<Orientation, number>> = { portrait: 1123, landscape: 794 };

export const ZOOM_MIN = 0.2;
export const ZOOM_MAX = 2;
const PAS_ZOOM = 0.12;
/** Below this, a fit does not move the zoom: no redraw loop for a pixel of scroll bar. */
const ECART_NEGLIGEABLE = 0.004;
/** The stage's room is never taken as less than this, even in a very small window. */
const PLACE_MIN = 240;
const MARGE_SCENE = 20;

export type ModeAjustement = 'largeur' | 'page' | 'manuel';

export interface Dimensions {
  largeur: number;
  hauteur: number;
}

const arrondir = (valeur: number, decimales: number) => Math.round(valeur * 10 ** decimales) / 10 ** decimales;
const borner = (valeur: number) => Math.min(ZOOM_MAX, Math.max(ZOOM_MIN, valeur));

/**
 * The zoom after a drawing or a change of the stage's size. `scene` is the stage's inner size, `feuille`
 * the sheet's width and the larger of its minimum and drawn heights.
 */
export function zoomAjuste(mode: ModeAjustement, zoomActuel: number, scene: Dimensions, feuille: Dimensions): number {
  if (mode === 'manuel') return zoomActuel;
  const place = Math.max(scene.largeur - MARGE_SCENE, PLACE_MIN);
  const hauteur = Math.max(scene.hauteur - MARGE_SCENE, PLACE_MIN);
  const brut = mode === 'largeur' ? place / feuille.largeur : Math.min(place / feuille.largeur, hauteur / feuille.hauteur);
  const zoom = borner(Math.min(arrondir(brut, 4), 1));
  return Math.abs(zoom - zoomActuel) > ECART_NEGLIGEABLE ? zoom : zoomActuel;
}

export const zoomMoins = (zoom: number) => Math.max(ZOOM_MIN, arrondir(zoom - PAS_ZOOM, 3));
export const zoomPlus = (zoom: number) => Math.min(ZOOM_MAX, arrondir(zoom + PAS_ZOOM, 3));

export const pourcentageZoom = (zoom: number) => `${Math.round(zoom * 100)} %`;

/** The frame that holds the scaled sheet, in whole pixels. */
export function tailleCadre(zoom: number, feuille: Dimensions): Dimensions {
  return { largeur: Math.ceil(feuille.largeur * zoom), hauteur: Math.ceil(feuille.hauteur * zoom) };
}
