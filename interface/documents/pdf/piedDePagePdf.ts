// The footer of every page: "A4 Paysage · Page 1 sur 3" at the right. The engine wants a function of the
// page number and count, but a definition must stay plain data to travel to the rendering worker: it
// carries this description, and the function is made where the PDF is rendered (definitionPourMoteur).

import { formatA4 } from '../mise-en-page/geometrie';
import { PALETTE_DOCUMENT as P } from './palette';
import type { NoeudPdf, PiedDePagePdf } from './typesPdf';

/** "A4 Paysage · Page 1 sur 3". */
export function textePiedDePage(orientation: string, page: number, pages: number): string {
  return `${formatA4(orientation)} · Page ${page} sur ${pages}`;
}

/** The footer of page `page` out of `pages`: two equal columns, the text right-aligned in the second. */
export function noeudPiedDePage(pied: PiedDePagePdf, page: number, pages: number): NoeudPdf {
  return {
    columns: [
      { width: '*', text: '' },
      { width: '*', text: textePiedDePage(pied.orientation, page, pages), alignment: 'right', fontSize: 7.5, color: P.attenue },
    ],
    margin: [28, 8, 28, 16],
  };
}
