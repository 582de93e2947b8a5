// The issuer printed on every title and shown on the about screen, from the definitions fixed at build time.

import { formaterNumeroInternational } from '../../core';
import { EDITEUR, NUMERO_SUPPORT, PRODUIT } from '../../definitions';

export interface IdentiteEditeur {
  motMarque: 'VELMOR';
  slogan: string;
  /** The support line written for reading, as everywhere in the application: "+225 07 00 00 00 00". */
  whatsapp: string;
  ville: 'Brazzaville';
  fonctionSignataire: string;
  nomSignataire: string;
  portail: string;
}

export const IDENTITE_EDITEUR: Readonly<IdentiteEditeur> = Object.freeze({
  motMarque: PRODUIT.editeur as 'VELMOR',
  slogan: EDITEUR.slogan,
  whatsapp: formaterNumeroInternational(NUMERO_SUPPORT),
  ville: EDITEUR.ville as 'Brazzaville',
  fonctionSignataire: EDITEUR.fonctionSignataire,
  nomSignataire: EDITEUR.nomSignataire,
  portail: EDITEUR.portail,
});
