// The product's and the maker's identity as the help and about screens show it. The maker's identity and
// artwork are the titles' own (the same tagline, support line, signatory and images as on a certificate);
// this file only adds what the two screens need besides.

import { PRODUIT } from '../../definitions';
import { IDENTITE_EDITEUR } from '../../documents';

export { IMAGES_EDITEUR } from '../../documents';
export const EDITEUR = IDENTITE_EDITEUR;

export const NOM_PRODUIT = PRODUIT.nom;
export const VERSION_PUBLIQUE = PRODUIT.version;

/** The application icon, served with the interface. */
export const ICONE_APPLICATION = '/medias/logos/favicon.svg';

export const PHRASE_PRODUIT =
  'Pilotez hors ligne votre activité de community manager indépendant (Facebook, Instagram, TikTok et groupes WhatsApp pour marques et personnalités) : contrats, calendrier posts, sponsoring, réseau et caisse.';

/** The support line grouped for reading, as on the titles. */
export const SUPPORT_AFFICHE = IDENTITE_EDITEUR.whatsapp;
