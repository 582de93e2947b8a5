// The table of a document in the PDF: font size, widths, header repeated on each page, zebra rows,
// totals, padding from the density, vertical alignment as margins; the grid is the named layout of
// grilleTableauPdf.ts.

import { PADDING_PDF_DENSITE } from '../mise-en-page/miseEnPage';
import type { AlignementHorizontal, DemandeDocument, Densite, Orientation, StyleCellule } from '../types';
import { GRILLE_TABLEAU_PDF } from './grilleTableauPdf';
import { PALETTE_DOCUMENT as P } from './palette';
import { couperMotsTropLongs } from './textePdf';
import type { NoeudPdf } from './typesPdf';

/** Smaller type when many columns share the width. */
export function taillePoliceTableau(orientation: Orientation, nombreColonnes: number): number {
  const colonnes = Math.max(1, nombreColonnes);
  if (orientation === 'landscape') return colonnes >= 8 ? 8 : 8.5;
  return colonnes >= 6 ? 8.2 : 9;
}

/** The request's widths when there is exactly one per column; otherwise equal shares. */
export function largeursTableau(demande: Pick<DemandeDocument, 'entetes' | 'largeursColonnes'>): string[] {
  const nombre = Math.max(1, demande.entetes.length);
  const largeurs = demande.largeursColonnes;
  return largeurs && largeurs.length === demande.entetes.length && largeurs.length > 0 ? [...largeurs] : Array<string>(nombre).fill('*');
}

/**
 * Cell padding in points. A portrait page is narrower, so its horizontal padding is half a point less,
 * never under 3.5.
 */
export function paddingPdf(densite: Densite | undefined, orientation: Orientation): { h: number; v: number } {
  const { h, v } = PADDING_PDF_DENSITE[densite ?? 'normal'] ?? PADDING_PDF_DENSITE.normal;
  return { h: orientation === 'landscape' ? h : Math.max(3.5, h - 0.5), v };
}

/**
 * The engine has no vertical alignment in table cells: it is approximated by a margin above or below the
 * text, sized by the cell's own padding. Returns the margins above and below, in points.
 */
export function margeVerticalePdf(style: StyleCellule | undefined): { haut: number; bas: number } {
  const unite = style?.pad === 'confort' ? 4 : style?.pad === 'compact' ? 1.5 : 2.5;
  if (style?.v === 'top') return { haut: 0, bas: 2 * unite };
  if (style?.v === 'bottom') return { haut: 2 * unite, bas: 0 };
  return style?.pad === 'confort' ? { haut: unite, bas: unite } : { haut: 0, bas: 0 };
}

/** Exactly `nombre` texts: the engine fails on a row shorter or longer than the header. */
function ajuster(ligne: readonly string[] | undefined, nombre: number): string[] {
  const cellules = (ligne ?? []).slice(0, nombre).map((texte) => (typeof texte === 'string' ? texte : String(texte ?? '')));
  while (cellules.length < nombre) cellules.push('');
  return cellules;
}

function cellule(texte: string, alignement: AlignementHorizontal, style: StyleCellule | undefined, ajouts: Record<string, unknown>): NoeudPdf {
  const { haut, bas } = margeVerticalePdf(style);
  return { text: couperMotsTropLongs(texte), alignment: alignement, margin: [0, haut, 0, bas], ...ajouts };
}

export function tableauPdf(demande: DemandeDocument): NoeudPdf {
  const orientation = demande.orientation ?? 'portrait';
  const nombre = Math.max(1, demande.entetes.length);
  const alignementColonne = (colonne: number): AlignementHorizontal => demande.alignements?.[colonne] ?? 'left';
  const entete = ajuster(demande.entetes, nombre).map((texte, colonne) => {
    const style = demande.alignementsEntetes?.[colonne];
    return cellule(texte, style?.h ?? alignementColonne(colonne), style, { bold: true, color: P.blanc, fillColor: P.marine });
  });
  const corps = demande.lignes.map((ligne, rang) =>
    ajuster(ligne, nombre).map((texte, colonne) => {
      const style = demande.alignementsCellules?.[rang]?.[colonne];
      // The 2nd, 4th, 6th… rows are tinted so that a long line can be followed across the page.
      return cellule(texte, style?.h ?? alignementColonne(colonne), style, rang % 2 === 1 ? { fillColor: P.zebre } : {});
    }),
  );
  const totaux =
    demande.ligneTotaux && demande.ligneTotaux.length > 0
      ? [
          ajuster(demande.ligneTotaux, nombre).map((texte, colonne) =>
            cellule(texte, alignementColonne(colonne), undefined, { bold: true, fillColor: P.totaux }),
          ),
        ]
      : [];
  return {
    table: {
      headerRows: 1,
      // A row is never cut at a page end; a row taller than a whole page is still split by the engine.
      dontBreakRows: true,
      widths: largeursTableau(demande),
      body: [entete, ...corps, ...totaux],
    },
    // The grid is a layout registered with the engine (grilleTableauPdf.ts), which reads the padding here.
    layout: GRILLE_TABLEAU_PDF,
    paddingCellules: paddingPdf(demande.densiteTableau, orientation),
    fontSize: taillePoliceTableau(orientation, demande.entetes.length),
  };
}
