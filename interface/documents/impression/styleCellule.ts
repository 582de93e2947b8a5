// How one table cell of a document is drawn in HTML (printed page and A4 viewer): its own style first, the
// column's alignment next, then the defaults; its padding from its density or the table's.

import { PADDING_DENSITE } from '../mise-en-page/miseEnPage';
import type { AlignementHorizontal, AlignementVertical, Densite, StyleCellule } from '../types';

export interface StyleCelluleHtml {
  textAlign: AlignementHorizontal;
  verticalAlign: AlignementVertical;
  padding: string;
}

export function styleCelluleHtml(
  style: StyleCellule | undefined,
  alignementColonne: AlignementHorizontal | undefined,
  densiteTableau: Densite | undefined,
): StyleCelluleHtml {
  return {
    textAlign: style?.h ?? alignementColonne ?? 'left',
    verticalAlign: style?.v ?? 'middle',
    padding: PADDING_DENSITE[style?.pad ?? densiteTableau ?? 'normal'] ?? PADDING_DENSITE.normal,
  };
}
