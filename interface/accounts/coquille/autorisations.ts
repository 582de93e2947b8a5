// Which screens a role may open. Three screens are guarded by a permission flag, and none of the three
// exists in a collaborator's browser (the owner's machine alone holds the settings, the team and the journal).

import type { Permissions } from '../identification/roles';
import type { CleEcran } from './ecrans';

const PERMISSION_ECRAN: Partial<Record<CleEcran, keyof Permissions>> = {
  parametres: 'peutGererParametres',
  equipe: 'peutGererEquipe',
  journal: 'peutVoirAudit',
};

export function ecranAutorise(ecran: CleEcran, permissions: Permissions, collaborateur = false): boolean {
  const permission = PERMISSION_ECRAN[ecran];
  if (!permission) return true;
  return !collaborateur && permissions[permission];
}
