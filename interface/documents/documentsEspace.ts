// What the module workspace needs of the documents once the user asks for one: building the request,
// the PDF exports, the blank form and printing. Loaded on the first document action, so the start-up
// bundle carries none of it (and none of the PDF engine, which is a further chunk of its own).

export { construireDemandeDocument, type ContexteDocument } from './pdf/demandeDocument';
export { exporterPdf, genererPdfApercu, nomFichierExport } from './pdf/exportPdf';
export { genererFicheVierge } from './pdf/ficheVierge';
export { imprimerDocument } from './impression/imprimerDocument';
