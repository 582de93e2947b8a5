// The issuer printed on every title and shown on the about screen, from the definitions fixed at build time.

import { EDITEUR, NUMERO_SUPPORT, PRODUIT } from '../../definitions/partagees';

export interface IdentiteEditeur {
  motMarque: 'VELMOR';
  slogan: string;
  /** The support line as people dial it: "+" and the international number. */
  whatsapp: string;
  ville: 'Brazzaville';
  fonctionSignataire: string;
  nomSignataire: string;
  portail: string;
}

export const IDENTITE_EDITEUR: Readonly<IdentiteEditeur> = Object.freeze({
  motMarque: PRODUIT.editeur as 'VELMOR',
  slogan: EDITEUR.slogan,
  whatsapp: '+' + NUMERO_SUPPORT,
  ville: EDITEUR.ville as 'Brazzaville',
  fonctionSignataire: EDITEUR.fonctionSignataire,
  nomSignataire: EDITEUR.nomSignataire,
  portail: EDITEUR.portail,
});
