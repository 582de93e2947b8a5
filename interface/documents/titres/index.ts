// Training titles: a module certificate or the final diploma, issued in the maker's name, shown in a dialog
// and downloaded as a one-page A4 PDF.

export type { ImagesEditeur, TitreFormation, TypeTitre } from './types';
export { IDENTITE_EDITEUR, type IdentiteEditeur } from './identiteEditeur';
export { IMAGES_EDITEUR } from './imagesEditeur';
export { definitionTitrePdf, type DefinitionTitrePdf } from './definitionTitre';
export { genererTitrePdf, type ResultatTitrePdf } from './genererTitrePdf';
export { nomFichierTitre } from './textesTitre';
export { FenetreTitre } from './FenetreTitre';
