// Record counters of the home dashboard: per module, the records that are not training records.

import { catalogueModules, lireDansTransaction, tablesModules } from '../core';

export type CompteursModules = Record<string, number>;

/** Records whose `est_formation` is not true (training records live apart and are never counted). */
export function compterHorsFormation(fiches: readonly Record<string, unknown>[]): number {
  let total = 0;
  for (const fiche of fiches) if (fiche.est_formation !== true) total++;
  return total;
}

/** Counters of the five modules from the given tables (a collaborator's received tables, for one). */
export function compteursDepuisTables(tables: Readonly<Record<string, readonly Record<string, unknown>[] | undefined>>): CompteursModules {
  const compteurs: CompteursModules = {};
  for (const module of catalogueModules) compteurs[module.id] = compterHorsFormation(tables[module.table] ?? []);
  return compteurs;
}

/** Counters of the five modules from the local store, read in one transaction. */
export async function lireCompteursModules(): Promise<CompteursModules> {
  const tables = await lireDansTransaction([...tablesModules], async (transaction) => {
    const lues: Record<string, Record<string, unknown>[]> = {};
    for (const table of tablesModules) lues[table] = (await transaction.objectStore(table).getAll()) as Record<string, unknown>[];
    return lues;
  });
  return compteursDepuisTables(tables);
}

export function totalCompteurs(compteurs: CompteursModules): number {
  return Object.values(compteurs).reduce((somme, nombre) => somme + nombre, 0);
}
