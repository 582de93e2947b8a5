// The ordered list of the five modules and the look-ups every consumer uses. The order is the order of
// store tables, example generation, dashboard, menus, backups, packages, training and help.

import { module1 } from './module1';
import { module2 } from './module2';
import { module3 } from './module3';
import { module4 } from './module4';
import { module5 } from './module5';
import type { DefinitionChamp, DefinitionModule, Fiche, RoleRapport } from './types';

export const catalogueModules: readonly DefinitionModule[] = [module1, module2, module3, module4, module5];

/** Table names of the five modules, in catalogue order. */
export const tablesModules: readonly string[] = catalogueModules.map((module) => module.table);

export function moduleParId(id: string): DefinitionModule | undefined {
  return catalogueModules.find((module) => module.id === id);
}

export function moduleParTable(table: string): DefinitionModule | undefined {
  return catalogueModules.find((module) => module.table === table);
}

export function estTableModule(table: unknown): table is string {
  return typeof table === 'string' && tablesModules.includes(table);
}

/** The module's status field: its first field of type `statut`. */
export function champStatut(module: DefinitionModule): DefinitionChamp | undefined {
  return module.champs.find((champ) => champ.type === 'statut');
}

/** The module's field that stands for `role` in the monthly client report, if it has one. */
export function champDuRole(module: DefinitionModule, role: RoleRapport): DefinitionChamp | undefined {
  return module.champs.find((champ) => champ.roleRapport === role);
}

/** Value of a field's `auto` rule for a new record created at `maintenant`; undefined without a rule. */
export function valeurAuto(champ: DefinitionChamp, maintenant: Date = new Date()): string | undefined {
  return champ.auto?.(maintenant);
}

/** A copy of the record with every `calcule` field of the module recomputed from the other fields. */
export function appliquerCalculs(module: DefinitionModule, fiche: Readonly<Fiche>): Fiche {
  const resultat: Fiche = { ...fiche };
  for (const champ of module.champs) {
    if (champ.type === 'calcule' && champ.calcule) resultat[champ.cle] = champ.calcule(resultat);
  }
  return resultat;
}
