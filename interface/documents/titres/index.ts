// Training titles: a module certificate or the final diploma, issued in the maker's name, shown in a dialog
// and downloaded as a one-page A4 PDF.

export type { ImagesEditeur, TitreFormation, TypeTitre } from './types';
export type { IDENTITE_EDITEUR, IdentiteEditeur } from './identiteEditeur';
export type { IMAGES_EDITEUR } from './imagesEditeur';
export type { definitionTitrePdf, DefinitionTitrePdf } from './definitionTitre';
export type { genererTitrePdf, ResultatTitrePdf } from './genererTitrePdf';
export type { nomFichierTitre } from './textesTitre';
export { FenetreTitre } from './FenetreTitre';
