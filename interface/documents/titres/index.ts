// Training titles: a module certificate or the final diploma, issued in the maker's name, shown in a dialog
// and downloaded as a one-page A4 PDF.

export { FenetreTitre } from './FenetreTitre';
