export { echapperHtml } from './echapperHtml';
export { htmlImpression } from './htmlImpression';
export { imprimerViaCadre, type ResultatImpression } from './imprimerViaCadre';
export { imprimerDocument, type ResultatImpressionDocument } from './imprimerDocument';
export { messageImpression } from './messageImpression';
