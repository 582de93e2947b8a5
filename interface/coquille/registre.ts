// The registry of the screens that subsystems add to the frame, in the order of the menus. Home and the
// module screen belong to the frame itself; every other screen is one declaration in its subsystem's
// folder, listed here. Adding a screen: declare it beside its code, then add it to this list.

import { ecranParametres } from '../accounts/parametres/ecran';
import { ecranJournal } from '../core/journal-ecran/ecran';
import { ecranEquipe } from '../lan/equipe/ecran';
import { ecranAide } from '../training/aide/ecran';
import { ecranApropos } from '../training/apropos/ecran';
import { ecranFormation } from '../training/ecran';
import type { CleEcran, DeclarationEcran } from '../ui/ecrans';

export const registreEcrans: readonly DeclarationEcran[] = Object.freeze([
  ecranParametres,
  ecranEquipe,
  ecranJournal,
  ecranFormation,
  ecranAide,
  ecranApropos,
]);

export function declarationEcran(ecran: CleEcran): DeclarationEcran | undefined {
  return registreEcrans.find((declaration) => declaration.ecran === ecran);
}
