// The organisation profile that the owner's initialisation stores, built from the card's values.

import { mentionsPays, paysParCode, type Structure } from '../../core';
import type { BrouillonInitialisation } from './brouillon';

export function construireStructureInitiale(valeurs: BrouillonInitialisation): Structure {
  const pays = paysParCode(valeurs.paysCode);
  return {
    nomOrganisme: valeurs.nomOrganisme.trim() || 'Mon Entreprise',
    niveaux: [],
    paysCode: pays.code,
    devise: pays.deviseAffichee,
    mentionsDroite: mentionsPays(pays),
    villeSignature: valeurs.villeSignature.trim() || pays.villeParDefaut,
    signataireTitre: '',
    signataireNom: valeurs.signataireNom.trim(),
    signataireFonction: valeurs.signataireFonction.trim() || 'Le Responsable',
    afficherLogo: false,
    apposerSignature: false,
    apposerCachet: false,
  };
}
