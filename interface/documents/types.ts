// The shapes every document of the application is built from: the page orientation, the kinds of
// document that remember one, the style of a table cell and the document request that the PDF builder,
// the A4 viewer and printing all take.

import type { Structure } from '../core';

export type Orientation = 'portrait' | 'landscape';

/** Kinds of document that remember their own orientation. */
export type TypeDocument = 'fiche' | 'liste' | 'vierge' | 'contrat';

export type AlignementHorizontal = 'left' | 'center' | 'right';
export type AlignementVertical = 'top' | 'middle' | 'bottom';
export type Densite = 'compact' | 'normal' | 'confort';

/** Style of one table cell; a missing member falls back to the column, then to the defaults. */
export interface StyleCellule {
  h?: AlignementHorizontal;
  v?: AlignementVertical;
  pad?: Densite;
}

/** One table document: a record sheet, a list statement or a blank form. */
export interface DemandeDocument {
  /** Printed in upper case. */
  titre: string;
  /** Printed as "Réf. : " and the value when given. */
  reference?: string;
  /** JJ/MM/AAAA. */
  dateDocument: string;
  structure: Structure;
  entetes: string[];
  /** One text per column in every row. */
  lignes: string[][];
  ligneTotaux?: string[];
  alignements?: AlignementHorizontal[];
  alignementsEntetes?: StyleCellule[];
  /** Same shape as `lignes`. */
  alignementsCellules?: StyleCellule[][];
  /** Widths such as "34%", one per column; any other length is ignored. */
  largeursColonnes?: string[];
  densiteTableau?: Densite;
  signable: boolean;
  orientation?: Orientation;
}
