export type { echapperHtml } from './echapperHtml';
export type { htmlImpression } from './htmlImpression';
export type { imprimerViaCadre, ResultatImpression } from './imprimerViaCadre';
export type { imprimerDocument, ResultatImpressionDocument } from './imprimerDocument';
export type { messageImpression } from './messageImpression';
