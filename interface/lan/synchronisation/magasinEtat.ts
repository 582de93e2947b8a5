// The server status in the interface's memory: one value for the whole window, so that the cycle, the
// team screen and the shell all see the same one, whichever is mounted.

import { magasinDeModule } from '../../ui';
import { etatParDefaut } from '../serveur/etat';
import type { EtatServeurWifi } from '../serveur/types';

const etat = magasinDeModule<EtatServeurWifi>(etatParDefaut);

export const etatServeurCourant = etat.lire;
export const definirEtatServeur = etat.ecrire;
export const modifierEtatServeur = etat.modifier;
export const abonnerEtatServeur = etat.abonner;
