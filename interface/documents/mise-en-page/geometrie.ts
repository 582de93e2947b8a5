// The fixed page facts of each orientation, and the recommended orientation and label of a document.

import type { Orientation } from '../types';

export interface GeometriePage {
  orientation: Orientation;
  /** A4 page in PDF points. */
  largeurPt: number;
  hauteurPt: number;
  /** Usable width between the margins, in points. */
  largeurUtilePt: number;
  /** PDF page margin (left, top, right), in points. */
  margePt: number;
  /** Page margin of the printed HTML, in millimetres. */
  margeCssMm: number;
  /** Most columns of a list document. */
  maxColonnes: number;
  /** Most field columns of a blank field form. */
  maxChampsVierge: number;
  /** Default font size of a PDF document, in points. */
  taillePolicePt: number;
}

const PORTRAIT: GeometriePage = Object.freeze({
  orientation: 'portrait',
  largeurPt: 595.28,
  hauteurPt: 841.89,
  largeurUtilePt: 539,
  margePt: 28,
  margeCssMm: 12,
  maxColonnes: 6,
  maxChampsVierge: 5,
  taillePolicePt: 9,
});

const PAYSAGE: GeometriePage = Object.freeze({
  orientation: 'landscape',
  largeurPt: 841.89,
  hauteurPt: 595.28,
  largeurUtilePt: 786,
  margePt: 28,
  margeCssMm: 10,
  maxColonnes: 9,
  maxChampsVierge: 8,
  taillePolicePt: 8.5,
});

export function geometriePage(orientation: Orientation): GeometriePage {
  return orientation === 'landscape' ? PAYSAGE : PORTRAIT;
}

/** Record sheets and contracts read best upright, lists and blank forms across. */
export function orientationRecommandee(type: string): Orientation {
  return type === 'liste' || type === 'vierge' ? 'landscape' : 'portrait';
}

/** Stands in brackets at the end of the messages of exports and prints. */
export function libelleOrientation(orientation: string): string {
  return orientation === 'landscape' ? 'Paysage (A4 horizontal)' : 'Portrait (A4 vertical)';
}

/** "A4 Paysage" or "A4 Portrait", as the page footers read. */
export function formatA4(orientation: string): string {
  return orientation === 'landscape' ? 'A4 Paysage' : 'A4 Portrait';
}
