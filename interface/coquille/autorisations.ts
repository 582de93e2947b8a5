// Which screens a role may open: a screen that names a permission needs it, and a screen that a
// collaborator's browser does not offer never opens there. Home and the module screen are open to all.

import type { Permissions } from '../definitions';
import type { CleEcran } from '../core';
import { declarationEcran } from './registre';

export function ecranAutorise(ecran: CleEcran, permissions: Permissions, collaborateur = false): boolean {
  const declaration = declarationEcran(ecran);
  if (!declaration) return ecran === 'accueil' || ecran === 'module';
  if (collaborateur && !declaration.collaborateur) return false;
  return declaration.permission === undefined || permissions[declaration.permission];
}
