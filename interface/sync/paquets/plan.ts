// What an import does to the local tables, worked out before anything is written. Pure: the preview
// and the applied import run the same planning, the applied one against the tables as they stand
// inside its write transaction.

import { catalogueModules, estTableModule, type Fiche } from '../../core';
import type { ComptesImport, ConflitSync, LigneApercu } from '../types';
import { comparerPaquet } from './comparaison';
import type { PaquetRecu } from './format';

export interface PlanTable {
  table: string;
  /** Ids of local records that the package's tombstones delete. */
  suppressions: string[];
  ajoutees: Fiche[];
  remplacees: Fiche[];
  conflits: ConflitSync[];
}

export interface PlanPaquet {
  appareilEmetteur: string;
  /** The package's tombstones as received, merged whole into the local list. */
  tombstones: unknown[];
  /** The five module tables in catalogue order. */
  tables: PlanTable[];
}

/** The id a tombstone names, as text; "" when it names none. */
function idTombstone(tombstone: unknown): string {
  const id = (tombstone as { id?: unknown } | null)?.id;
  return id === null || id === undefined ? '' : String(id);
}

/**
 * Plans the import of `paquet` over `locales` (every record of each module table, training records
 * included). Tombstones come first: each one naming a module table and a non-empty id deletes that
 * record when it exists; the tables are then compared with what the deletions leave.
 */
export function planifierImport(paquet: PaquetRecu, locales: ReadonlyMap<string, readonly Fiche[]>): PlanPaquet {
  const restantes = new Map<string, Map<string, Fiche>>();
  for (const module of catalogueModules) {
    const parId = new Map<string, Fiche>();
    for (const fiche of locales.get(module.table) ?? []) parId.set(String(fiche.id), fiche);
    restantes.set(module.table, parId);
  }
  const suppressions = new Map<string, string[]>(catalogueModules.map((module) => [module.table, []]));
  for (const tombstone of paquet.tombstones) {
    const table = (tombstone as { table?: unknown }).table;
    const id = idTombstone(tombstone);
    if (!estTableModule(table) || id === '') continue;
    const parId = restantes.get(table);
    if (parId?.delete(id)) suppressions.get(table)?.push(id);
  }
  const tables = catalogueModules.map((module): PlanTable => {
    const entrantes = paquet.tables.get(module.table);
    const comparaison = entrantes
      ? comparerPaquet([...(restantes.get(module.table)?.values() ?? [])], entrantes, module.table)
      : { ajoutees: [], remplacees: [], conflits: [] };
    return { table: module.table, suppressions: suppressions.get(module.table) ?? [], ...comparaison };
  });
  return { appareilEmetteur: paquet.appareilEmetteur, tombstones: paquet.tombstones, tables };
}

export function comptesTable(plan: PlanTable): ComptesImport {
  return {
    ajoutes: plan.ajoutees.length,
    remplaces: plan.remplacees.length,
    supprimes: plan.suppressions.length,
    conflits: plan.conflits.length,
  };
}

export function lignesApercu(plan: PlanPaquet): LigneApercu[] {
  return plan.tables.map((table, position) => ({
    table: table.table,
    nom: catalogueModules[position].nom,
    ...comptesTable(table),
  }));
}

export function totaux(lignes: readonly ComptesImport[]): ComptesImport {
  const somme: ComptesImport = { ajoutes: 0, remplaces: 0, supprimes: 0, conflits: 0 };
  for (const ligne of lignes) {
    somme.ajoutes += ligne.ajoutes;
    somme.remplaces += ligne.remplaces;
    somme.supprimes += ligne.supprimes;
    somme.conflits += ligne.conflits;
  }
  return somme;
}

/** "Synchronisation : 2 ajouté(s), 1 mis à jour, 0 supprimé(s), 1 conflit(s) à arbitrer." */
export function messageImport(comptes: ComptesImport): string {
  return (
    `Synchronisation : ${comptes.ajoutes} ajouté(s), ${comptes.remplaces} mis à jour, ` +
    `${comptes.supprimes} supprimé(s), ${comptes.conflits} conflit(s) à arbitrer.`
  );
}
