// The declarative document the PDF engine lays out: plain objects, arrays and texts, in PDF points. Only
// the shape the builders here rely on is named; the engine reads many more keys. A definition holds no
// function, so that it can be handed to the rendering worker as it is (moteurPdf.ts).

import type { Orientation } from '../types';

/** One node of the document: a text, a stack, columns, a table, an image, a canvas… */
export type NoeudPdf = string | { [cle: string]: unknown } | NoeudPdf[];

/** What a page's footer says: the page format, then "Page n sur m". */
export interface PiedDePagePdf {
  orientation: Orientation;
}

/** What the engine is given for a table document. */
export interface DefinitionPdf {
  pageSize: 'A4';
  pageOrientation: 'portrait' | 'landscape';
  /** Left, top, right, bottom. */
  pageMargins: [number, number, number, number];
  defaultStyle: { font: string; fontSize: number; color: string };
  styles: Record<string, Record<string, unknown>>;
  content: NoeudPdf[];
  /** The footer of every page, made into the engine's footer function where the PDF is rendered. */
  piedDePage: PiedDePagePdf;
  info?: Record<string, string>;
}

/** The loaded engine, in this page or in the rendering worker. */
export interface MoteurPdf {
  /** Family every document is set in, chosen once from the font set. */
  famille: string;
  /** The PDF of a definition, as Base64; rejects with the engine's error. */
  rendre(definition: DefinitionPdf | object): Promise<string>;
}
