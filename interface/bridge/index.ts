

export { TAILLE_TRANCHE_BASE64, texteVersBase64 } from './base64';
export { enregistrerFichier, type ResultatFichier } from './enregistrerFichier';
export { appelerHote, hotePresent, texteErreur, type ReponseHote } from './hote';
export { ouvrirWhatsApp } from './ouvrirWhatsApp';
export { NOM_PRODUIT, NUMERO_SUPPORT } from './parametres';
export { partagerFichier } from './partagerFichier';
export { ecrirePressePapiers } from './pressePapiers';
export { ErreurVelmor, signalerEchec, texteEchec } from './texteEchec';
