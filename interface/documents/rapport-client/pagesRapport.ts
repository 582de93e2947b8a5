// The sheets of the report in the A4 viewer. The page is filled in units of about one table row: the
// letterhead and summary take the top of the first sheet, each section its title, rows, totals and notes,
// the signature block the end of the last. A section that does not fit goes on over the next sheet, where
// its title is repeated. The PDF engine makes its own page breaks; these only keep each drawn sheet close
// to a real page.

import type { Orientation } from '../types';
import type { DocumentRapport } from './documentRapport';

export const UNITES_PAR_PAGE: Readonly<Record<Orientation, number>> = { portrait: 40, landscape: 25 };
const UNITES_ENTETE = 8;
const UNITES_TITRE_SECTION = 3;
const UNITES_SIGNATURE = 5;

/** Rows `debut` to `fin` (excluded) of section `section`; `suite` when it started on an earlier sheet. */
export interface MorceauSection {
  section: number;
  debut: number;
  fin: number;
  suite: boolean;
  /** The section's last rows: its totals and notes follow them. */
  derniere: boolean;
}

export interface PageRapport {
  morceaux: MorceauSection[];
}

export function pagesRapport(document: Pick<DocumentRapport, 'sections' | 'resume' | 'contacts' | 'orientation'>): PageRapport[] {
  const capacite = UNITES_PAR_PAGE[document.orientation];
  const pages: PageRapport[] = [{ morceaux: [] }];
  let libres = capacite - UNITES_ENTETE - document.resume.length - document.contacts.length;
  const nouvellePage = () => {
    pages.push({ morceaux: [] });
    libres = capacite;
  };
  document.sections.forEach((section, index) => {
    const fin = section.lignes.length;
    const pied = (section.ligneTotaux ? 1 : 0) + section.notes.length + (fin === 0 ? 1 : 0);
    let debut = 0;
    let suite = false;
    // A title is never left alone at the foot of a sheet.
    if (libres < UNITES_TITRE_SECTION + Math.min(2, Math.max(1, fin))) nouvellePage();
    for (;;) {
      libres -= UNITES_TITRE_SECTION;
      const place = Math.max(1, libres);
      const jusqua = Math.min(fin, debut + place);
      const derniere = jusqua === fin;
      pages[pages.length - 1].morceaux.push({ section: index, debut, fin: jusqua, suite, derniere });
      libres -= jusqua - debut + (derniere ? pied : 0);
      if (derniere) break;
      debut = jusqua;
      suite = true;
      nouvellePage();
    }
  });
  if (libres < UNITES_SIGNATURE && document.sections.length > 0) nouvellePage();
  return pages;
}
