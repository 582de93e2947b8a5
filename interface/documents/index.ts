export { VisualiseurA4 } from './apercu/index';
export { chargerDocumentsEspace, type DocumentsEspace } from './chargerDocumentsEspace';
export { construireDemandeDocument, genererPdfApercu } from './documentsEspace';
export { messageImpression } from './impression/messageImpression';
export { SelecteurOrientation } from './mise-en-page/SelecteurOrientation';
export {
  ID_LIGNE_ENTETE,
  PADDING_DENSITE,
  changerDensite,
  cleCellule,
  compterPersonnalisations,
  styleEffectif,
  stylerCellule,
  stylerColonne,
  type MiseEnPageTableau,
} from './mise-en-page/miseEnPage';
export { enregistrerMiseEnPage, lireMiseEnPage, lireOrientation, memoriserOrientation, reinitialiserMiseEnPage } from './mise-en-page/stockagePreferences';
export { type ContexteDocument } from './pdf/demandeDocument';
export { messageExport, messageFicheVierge } from './pdf/messagesPdf';
export { encoderQrSvg } from './qr/index';
export { BoutonRapportClient } from './rapport-client/BoutonRapportClient';
export { IDENTITE_EDITEUR } from './titres/identiteEditeur';
export { IMAGES_EDITEUR } from './titres/imagesEditeur';
export { FenetreTitre } from './titres/index';
export { type TitreFormation } from './titres/types';
export { type Densite, type Orientation, type StyleCellule } from './types';

export { carteOrientation } from './mise-en-page/carte';
