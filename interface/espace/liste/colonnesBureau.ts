// The desktop list's columns: the module's first six list columns under their full labels.

import type { DefinitionModule } from '../../core';
import { alignementChamp, type ColonneListe } from './colonnesTelephone';
import { natureColonne } from './natureColonne';

export const COLONNES_BUREAU = 6;

export function colonnesBureau(module: DefinitionModule): ColonneListe[] {
  return module.colonnes.slice(0, COLONNES_BUREAU).map((cle, position) => {
    const champ = module.champs.find((candidat) => candidat.cle === cle);
    return { cle, entete: champ?.libelle ?? cle, alignement: alignementChamp(champ), nature: natureColonne(champ, position), estMontant: false };
  });
}
