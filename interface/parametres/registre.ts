// The registry of the settings screen's cards, in the order of the page. Each card is one declaration in
// its subsystem's folder, listed here. Adding a card: declare it beside its code, then add it to this list.

import { carteIdentite, carteVisuels } from '../accounts';
import type { DeclarationCarte } from '../core';
import { carteOrientation } from '../documents';
import { carteSauvegardesAuto } from '../sync';
import { carteAffichage } from './CarteAffichageSauvegardes';

export const registreCartes: readonly DeclarationCarte[] = Object.freeze([carteIdentite, carteVisuels, carteOrientation, carteAffichage, carteSauvegardesAuto]);
