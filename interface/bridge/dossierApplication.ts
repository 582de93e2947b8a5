// The folder under Documents where the host saves the interface's files, named after the product.

import { NOM_PRODUIT } from './parametres';

/**
 * The folder name under Documents: the product name without accents and without any character other than
 * an ASCII letter, digit, space, "_" or "-"; "VELMOR" if nothing is left.
 */
export function nomDossierApplication(nomProduit: string = NOM_PRODUIT): string {
  const nom = nomProduit
    .normalize('NFD')
    .replace(/\p{M}/gu, '')
    .replace(/[^A-Za-z0-9 _-]/g, '')
    .trim();
  return nom || 'VELMOR';
}
