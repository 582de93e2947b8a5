// The sync subsystem's card of the settings screen: the automatic encrypted backups.

import type { DeclarationCarte } from '../../core';
import { CarteSauvegardesAuto } from './CarteSauvegardesAuto';

export const carteSauvegardesAuto: DeclarationCarte = { cle: 'sauvegardes-auto', rubrique: 'Sauvegardes', Carte: CarteSauvegardesAuto };
