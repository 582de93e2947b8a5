// The server status in the interface's memory: one value for the whole window, so that the cycle, the
// team screen and the shell all see the same one, whichever is mounted.

import { etatParDefaut } from '../serveur/etat';
import type { EtatServeurWifi } from '../serveur/types';

let etat: EtatServeurWifi = etatParDefaut();
const abonnes = new Set<() => void>();

export function etatServeurCourant(): EtatServeurWifi {
  return etat;
}

export function definirEtatServeur(nouveau: EtatServeurWifi): void {
  if (nouveau === etat) return;
  etat = nouveau;
  for (const abonne of [...abonnes]) abonne();
}

export function modifierEtatServeur(changement: (avant: EtatServeurWifi) => EtatServeurWifi): void {
  definirEtatServeur(changement(etat));
}

export function abonnerEtatServeur(abonne: () => void): () => void {
  abonnes.add(abonne);
  return () => {
    abonnes.delete(abonne);
  };
}
