// The grid of the document tables, as a table layout registered with the engine under a name. A layout is
// made of functions, which cannot travel to the rendering worker inside a definition: the table names the
// layout and carries its cell padding as data, and the engine is given the functions once, when it loads.

import { PALETTE_DOCUMENT as P } from './palette';

/** Name the tables of the documents give as their `layout`. */
export const GRILLE_TABLEAU_PDF = 'velmorGrille';

/** What the layout reads from a table node: its size and the padding chosen for its density. */
export interface NoeudGrille {
  table: { body: readonly unknown[]; widths: readonly unknown[] };
  /** Cell padding in points, horizontal and vertical (paddingPdf in tableauPdf.ts). */
  paddingCellules: { h: number; v: number };
  /** Uniform grid only: the width and colour of every line. */
  traitGrille?: { largeur: number; couleur: string };
}

/**
 * Outer borders and the rule under the header heavier than the inner lines, outer borders darker. Line i
 * of the engine's numbering is the line above body row i (the header counting as row 0).
 */
export const grilleTableau = {
  hLineWidth: (i: number, noeud: NoeudGrille) => (i === 0 || i === 1 || i === noeud.table.body.length ? 0.9 : 0.65),
  hLineColor: (i: number, noeud: NoeudGrille) => (i === 0 || i === noeud.table.body.length ? P.filetClair : P.grille),
  vLineWidth: (i: number, noeud: NoeudGrille) => (i === 0 || i === noeud.table.widths.length ? 0.9 : 0.65),
  vLineColor: (i: number, noeud: NoeudGrille) => (i === 0 || i === noeud.table.widths.length ? P.filetClair : P.grille),
  paddingLeft: (_i: number, noeud: NoeudGrille) => noeud.paddingCellules.h,
  paddingRight: (_i: number, noeud: NoeudGrille) => noeud.paddingCellules.h,
  paddingTop: (_i: number, noeud: NoeudGrille) => noeud.paddingCellules.v,
  paddingBottom: (_i: number, noeud: NoeudGrille) => noeud.paddingCellules.v,
};

/** Name of a grid whose lines are all alike, as the node's `traitGrille` gives them (the training titles). */
export const GRILLE_UNIFORME_PDF = 'velmorGrilleUniforme';

const TRAIT_UNIFORME_PAR_DEFAUT = { largeur: 0.75, couleur: P.grille };

/** A table layout as the engine calls it, for the tables of these documents. */
export type DispositionGrille = Record<keyof typeof grilleTableau, (i: number, noeud: NoeudGrille) => number | string>;

export const grilleUniforme: DispositionGrille = {
  hLineWidth: (_i, noeud) => (noeud.traitGrille ?? TRAIT_UNIFORME_PAR_DEFAUT).largeur,
  hLineColor: (_i, noeud) => (noeud.traitGrille ?? TRAIT_UNIFORME_PAR_DEFAUT).couleur,
  vLineWidth: (_i, noeud) => (noeud.traitGrille ?? TRAIT_UNIFORME_PAR_DEFAUT).largeur,
  vLineColor: (_i, noeud) => (noeud.traitGrille ?? TRAIT_UNIFORME_PAR_DEFAUT).couleur,
  paddingLeft: grilleTableau.paddingLeft,
  paddingRight: grilleTableau.paddingRight,
  paddingTop: grilleTableau.paddingTop,
  paddingBottom: grilleTableau.paddingBottom,
};

/** Every named layout the documents use, registered with the engine when it loads. */
export const DISPOSITIONS_TABLEAU_PDF: Readonly<Record<string, DispositionGrille>> = {
  [GRILLE_TABLEAU_PDF]: grilleTableau,
  [GRILLE_UNIFORME_PDF]: grilleUniforme,
};
