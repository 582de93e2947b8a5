// Stands in for the home dashboard of the application shell until the shell exists.

import { NOM_PRODUIT } from '../bridge/parametres';
import { LOGO_APPLICATION } from './EnTeteMinimal';
import type { Compte } from './identification/compte';
import { libelleRole } from './identification/roles';
import type { Structure } from './structure/structure';

export function AccueilProvisoire({ compte, structure }: { compte: Compte; structure: Structure }) {
  return (
    <main className="velmor-accueil-provisoire" data-testid="accueil-provisoire">
      <img src={LOGO_APPLICATION} alt={'Logo HDR ' + NOM_PRODUIT} width={96} height={96} />
      <h1>{'Tableau de bord — ' + structure.nomOrganisme}</h1>
      <p>
        {'Session : '}
        <strong>{compte.nom_complet}</strong>
        {` (${libelleRole(compte.role)})`}
      </p>
    </main>
  );
}
