// The declarative document the PDF engine lays out: plain objects, arrays and texts, in PDF points. Only
// the shape the builders here rely on is named; the engine reads many more keys.

/** One node of the document: a text, a stack, columns, a table, an image, a canvas… */
export type NoeudPdf = string | { [cle: string]: unknown } | NoeudPdf[];

/** What the engine is given for a table document. */
export interface DefinitionPdf {
  pageSize: 'A4';
  pageOrientation: 'portrait' | 'landscape';
  /** Left, top, right, bottom. */
  pageMargins: [number, number, number, number];
  defaultStyle: { font: string; fontSize: number; color: string };
  styles: Record<string, Record<string, unknown>>;
  content: NoeudPdf[];
  footer: (page: number, pages: number) => NoeudPdf;
  info?: Record<string, string>;
}
