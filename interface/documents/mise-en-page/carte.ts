// The documents subsystem's card of the settings screen: the default orientation of each kind of document.

import type { DeclarationCarte } from '../../core';
import { CarteOrientation } from './CarteOrientation';

export const carteOrientation: DeclarationCarte = { cle: 'orientation', rubrique: 'Orientation', Carte: CarteOrientation };
