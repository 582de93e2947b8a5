// The PDF documents: definitions (pure data, testable without the engine), the lazily loaded engine that
// renders them in a worker, exports.

export type { colonnesDocument } from './colonnesDocument';
export type { construireDemandeDocument, ContexteDocument } from './demandeDocument';
export type { definitionEtRemarques, definitionPdfTableau } from './definitionTableau';
export type { noeudPiedDePage, textePiedDePage } from './piedDePagePdf';
export type { margeVerticalePdf, paddingPdf, taillePoliceTableau } from './tableauPdf';
export type { fonctionSignataire, lieuEtDate } from './signaturePdf';
export type { imagesPdf, lireImagePdf } from './imagesPdf';
export type { chargerMoteurPdf, rendrePdfBase64, MoteurPdf } from './moteurPdf';
export type { avecExtensionPdf, exporterPdf, genererPdfApercu, nomFichierExport, ResultatApercuPdf, ResultatExportPdf } from './exportPdf';
export type { demandeFicheVierge, genererFicheVierge } from './ficheVierge';
export type { messageExport, messageFicheVierge } from './messagesPdf';
export type { PALETTE_DOCUMENT } from './palette';
export type { DefinitionPdf } from './typesPdf';
