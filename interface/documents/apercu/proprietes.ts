// What the module workspace hands the A4 viewer: the document request's fields, the document's kind and
// orientation, and the actions of its buttons.

import type { DemandeDocument, Orientation } from '../types';

/** The rendered PDF, as text or as the result of the PDF preview (`genererPdfApercu`). */
export type PdfGenere = string | { base64: string };

export interface ProprietesVisualiseurA4 extends Omit<DemandeDocument, 'dateDocument' | 'signable' | 'orientation'> {
  /** Today's date when absent. */
  dateDocument?: string;
  /** The signature box closes the last page unless this is false. */
  signable?: boolean;
  orientation: Orientation;
  typeDocument: 'fiche' | 'liste';
  genererPdfBase64?: () => Promise<PdfGenere>;
  /** File name used when sharing the PDF. */
  nomFichierPdf?: string;
  onChangerOrientation(orientation: Orientation): void;
  onImprimer(): unknown;
  onTelechargerPdf(): unknown;
  onOuvrirExterne?: () => unknown;
  /** Replaces the PDF share when given. */
  onPartager?: () => unknown;
  onFermer(): void;
  /** The caller's current information message. */
  statutOperation?: string;
}
