// The registry of the screens that subsystems add to the frame, in the order of the menus. Home and the
// module screen belong to the frame itself; every other screen is one declaration in its subsystem's
// folder, listed here. Adding a screen: declare it beside its code, then add it to this list.

import { ecranParametres } from '../parametres';
import { ecranJournal, type CleEcran, type DeclarationEcran } from '../core';
import { ecranEquipe } from '../lan';
import { ecranAide, ecranApropos, ecranFormation } from '../training';

export const registreEcrans: readonly DeclarationEcran[] = Object.freeze([ecranParametres, ecranEquipe, ecranJournal, ecranFormation, ecranAide, ecranApropos]);

export function declarationEcran(ecran: CleEcran): DeclarationEcran | undefined {
  return registreEcrans.find((declaration) => declaration.ecran === ecran);
}
