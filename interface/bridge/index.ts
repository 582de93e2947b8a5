

export { appeler } from './appeler';
export { TAILLE_TRANCHE_BASE64, texteVersBase64 } from './base64';
export { plateforme } from './choixPlateforme';
export { enregistrerFichier, type ResultatFichier } from './enregistrerFichier';
export { texteErreur, type ReponseHote } from './hote';
export { ouvrirWhatsApp } from './ouvrirWhatsApp';
export { NOM_PRODUIT, NUMERO_SUPPORT } from './parametres';
export { partagerFichier } from './partagerFichier';
export { ecrirePressePapiers } from './pressePapiers';
export { ErreurVelmor, signalerEchec, texteEchec } from './texteEchec';
