// Pages of the A4 viewer: the body rows cut into sheets of a fixed number of rows per orientation.

import type { Orientation } from '../types';

export const LIGNES_PAR_PAGE: Readonly<Record<Orientation, number>> = { portrait: 16, landscape: 10 };

/** At least one page, even for a table without rows. */
export function nombrePages(nombreLignes: number, orientation: Orientation): number {
  return Math.max(1, Math.ceil(nombreLignes / LIGNES_PAR_PAGE[orientation]));
}

/** The page index held within the document. */
export function pageBornee(page: number, nombre: number): number {
  return Math.min(Math.max(0, page), nombre - 1);
}

/** First row and the row after the last of a page, as positions in the whole document. */
export function bornesPage(page: number, orientation: Orientation): { debut: number; fin: number } {
  const parPage = LIGNES_PAR_PAGE[orientation];
  return { debut: page * parPage, fin: (page + 1) * parPage };
}
