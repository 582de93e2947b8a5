// The fields the monthly report reads for what they stand for (the client's name, the day that places a
// record in a month, a record's number…), found through the roles the catalogue declares on its fields.

import { catalogueModules, champDuRole, moduleParId, type RoleRapport } from '../../core';

/** The modules the report gathers from, by id. */
export type IdModuleRapport = 'module1' | 'module2' | 'module3' | 'module4' | 'module5';

/** The key of each of `roles` in the module; a role the module does not declare is a catalogue error. */
function clesDesRoles<R extends RoleRapport>(id: IdModuleRapport, roles: readonly R[]): Readonly<Record<R, string>> {
  const module = moduleParId(id);
  const cles = {} as Record<R, string>;
  for (const role of roles) {
    const champ = module && champDuRole(module, role);
    if (!champ) throw new Error(`Le catalogue ne dit pas quel champ du ${id} tient le rôle ${role} du rapport client.`);
    cles[role] = champ.cle;
  }
  return cles;
}

/** What the report reads in each module: contracts, posts, campaigns, contact cards, cash movements. */
export const CHAMPS_RAPPORT = {
  module1: clesDesRoles('module1', ['numero', 'nomClient', 'dateReference', 'dateEcheance']),
  module2: clesDesRoles('module2', ['numero', 'nomClient', 'dateReference']),
  module3: clesDesRoles('module3', ['numero', 'titreClient', 'dateReference', 'dureeJours']),
  module4: clesDesRoles('module4', ['nomClient']),
  module5: clesDesRoles('module5', ['numero', 'titreClient', 'dateReference', 'renvoi']),
} as const;

/** Every field that plays `role`, module by module in catalogue order. */
export function champsDuRole(role: RoleRapport): { module: IdModuleRapport; cle: string }[] {
  return catalogueModules.flatMap((module) => {
    const champ = champDuRole(module, role);
    return champ ? [{ module: module.id as IdModuleRapport, cle: champ.cle }] : [];
  });
}
