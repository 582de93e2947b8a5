// Direct printing of a table document: the PDF for hosts that print it, the HTML page for the others.

import { definitionPdfTableau } from '../pdf/definitionTableau';
import { rendrePdfBase64 } from '../pdf/moteurPdf';
import type { DemandeDocument } from '../types';
import { htmlImpression } from './htmlImpression';
import { imprimerViaCadre, type ResultatImpression } from './imprimerViaCadre';

export interface ResultatImpressionDocument extends ResultatImpression {
  definition: ReturnType<typeof definitionPdfTableau>;
}

/**
 * Renders the PDF first (a mobile host prints that; a rendering failure rejects, so the workspace reports
 * it), then prints the HTML page of the same request through the hidden frame.
 */
export async function imprimerDocument(demande: DemandeDocument): Promise<ResultatImpressionDocument> {
  const orientation = demande.orientation ?? 'portrait';
  const orientee: DemandeDocument = { ...demande, orientation };
  const definition = definitionPdfTableau(orientee);
  const pdfBase64 = await rendrePdfBase64(definition);
  const resultat = imprimerViaCadre(pdfBase64, htmlImpression(orientee), demande.titre, orientation);
  return { ...resultat, definition };
}
