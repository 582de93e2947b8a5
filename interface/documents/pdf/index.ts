// The PDF documents: definitions (pure data, testable without the engine), the lazily loaded engine that
// renders them in a worker, exports.

export { colonnesDocument } from './colonnesDocument';
export { construireDemandeDocument, type ContexteDocument } from './demandeDocument';
export { definitionEtRemarques, definitionPdfTableau } from './definitionTableau';
export { noeudPiedDePage, textePiedDePage } from './piedDePagePdf';
export { margeVerticalePdf, paddingPdf, taillePoliceTableau } from './tableauPdf';
export { fonctionSignataire, lieuEtDate } from './signaturePdf';
export { imagesPdf, lireImagePdf } from './imagesPdf';
export { chargerMoteurPdf, rendrePdfBase64, type MoteurPdf } from './moteurPdf';
export {
  avecExtensionPdf,
  exporterPdf,
  genererPdfApercu,
  nomFichierExport,
  type ResultatApercuPdf,
  type ResultatExportPdf,
} from './exportPdf';
export { demandeFicheVierge, genererFicheVierge } from './ficheVierge';
export { messageExport, messageFicheVierge } from './messagesPdf';
export { PALETTE_DOCUMENT } from './palette';
export type { DefinitionPdf } from './typesPdf';
