// The PDF definition of a table document (record sheet, list statement, blank form): one A4 page format,
// the letterhead, the title, the table, the signature block and a footer with the page count.

import { NOM_PRODUIT } from '../../bridge';
import { geometriePage } from '../mise-en-page/geometrie';
import type { DemandeDocument, Orientation } from '../types';
import { barreCouleurs, doubleFilet, enTete, titreDocument } from './enTetePdf';
import { imagesPdf } from './imagesPdf';
import { PALETTE_DOCUMENT as P } from './palette';
import { FAMILLE_POLICE_PAR_DEFAUT } from './policesPdf';
import { blocSignature } from './signaturePdf';
import { tableauPdf } from './tableauPdf';
import type { DefinitionPdf, NoeudPdf } from './typesPdf';

/** Left, top, right, bottom: the bottom leaves room for the footer. */
export const MARGES_PAGE_PDF: [number, number, number, number] = [28, 28, 28, 42];

export interface DefinitionEtRemarques {
  definition: DefinitionPdf;
  /** Sentences for the user about what was left out (images that could not be embedded). */
  remarques: string[];
}

/**
 * The definition and what had to be left out of it. `sansImages` builds it with no image at all: the
 * last resort when the engine still failed on one.
 */
export function definitionEtRemarques(demande: DemandeDocument, famille = FAMILLE_POLICE_PAR_DEFAUT, sansImages = false): DefinitionEtRemarques {
  const orientation = demande.orientation ?? 'portrait';
  const geometrie = geometriePage(orientation);
  const largeur = geometrie.largeurUtilePt;
  const images = sansImages ? { remarques: [] } : imagesPdf(demande.structure);
  const content: NoeudPdf[] = [
    barreCouleurs(largeur),
    enTete(demande.structure, images.logo, demande.reference, demande.dateDocument, largeur),
    doubleFilet(largeur),
    titreDocument(demande.titre),
    tableauPdf({ ...demande, orientation }),
  ];
  if (demande.signable) content.push(blocSignature(demande.structure, demande.dateDocument, images.signature, images.cachet));
  return { definition: pageDocumentA4(orientation, famille, demande.titre, content), remarques: images.remarques };
}

/** The A4 page every table-like document shares: margins, type, the title style and the page-count footer. */
export function pageDocumentA4(orientation: Orientation, famille: string, titre: string, content: NoeudPdf[]): DefinitionPdf {
  return {
    pageSize: 'A4',
    pageOrientation: orientation,
    pageMargins: [...MARGES_PAGE_PDF],
    defaultStyle: { font: famille, fontSize: geometriePage(orientation).taillePolicePt, color: P.texte },
    styles: { titre: { fontSize: 13.5, bold: true, color: P.texte } },
    content,
    piedDePage: { orientation },
    info: { title: titre, creator: NOM_PRODUIT },
  };
}

/** The PDF definition of a table document, plain data; images that cannot be embedded are left out. */
export function definitionPdfTableau(demande: DemandeDocument, famille = FAMILLE_POLICE_PAR_DEFAUT): DefinitionPdf {
  return definitionEtRemarques(demande, famille).definition;
}
