// The package file: its name, its text, and the reading of a received one. Pure functions.
//
// A received package is read whole and checked for shape before anything is compared or written: a
// file cut short, or a `tables`/`tombstones` of the wrong shape, must change nothing (the import
// would otherwise delete records from a package it then fails to read).

import { catalogueModules, type Fiche } from '../../core';

export const VERSION_FORMAT_PAQUET = 1;
export const TYPE_MEDIA_PAQUET = 'application/json';
export const MESSAGE_PAQUET_INVALIDE = 'Fichier de synchronisation invalide.';

/** The package as written: fields in this order, module tables in catalogue order. */
export interface PaquetSync {
  version_format: number;
  appareil_emetteur: string;
  genere_le: string;
  tables: Record<string, Fiche[]>;
  tombstones: unknown[];
}

/** A received package once checked: only the module tables it holds, and its tombstones as received. */
export interface PaquetRecu {
  appareilEmetteur: string;
  /** Module table name → incoming records; tables absent from the package are absent here. */
  tables: Map<string, Fiche[]>;
  tombstones: unknown[];
}

/** "sync-scp-<instant in ms>.json". */
export function nomFichierPaquet(maintenant: Date): string {
  return `sync-scp-${maintenant.getTime()}.json`;
}

export function construirePaquet(appareil: string, maintenant: Date, tables: ReadonlyMap<string, Fiche[]>, tombstones: readonly unknown[]): PaquetSync {
  const parTable: Record<string, Fiche[]> = {};
  for (const module of catalogueModules) parTable[module.table] = tables.get(module.table) ?? [];
  return {
    version_format: VERSION_FORMAT_PAQUET,
    appareil_emetteur: appareil,
    genere_le: maintenant.toISOString(),
    tables: parTable,
    tombstones: [...tombstones],
  };
}

export function texteDuPaquet(paquet: PaquetSync): string {
  return JSON.stringify(paquet, null, 2);
}

function estObjet(valeur: unknown): valeur is Record<string, unknown> {
  return typeof valeur === 'object' && valeur !== null && !Array.isArray(valeur);
}

/** A record the store can hold as received: an object with a non-empty text id and, if any, a numeric version. */
function estFicheRecevable(valeur: unknown): valeur is Fiche {
  if (!estObjet(valeur)) return false;
  if (typeof valeur.id !== 'string' || valeur.id === '') return false;
  const version = valeur.version_enregistrement;
  return version === undefined || version === null || (typeof version === 'number' && Number.isFinite(version));
}

/**
 * Reads a package text (a missing or null `tables` or `tombstones` counts as empty). Null when it is not JSON or not shaped as a package: the root is not an object;
 * `tables` is present but not an object; a module table is present but not an array of records with a
 * text id; `tombstones` is present but not an array of objects. `version_format`, `appareil_emetteur`
 * and `genere_le` are not checked; fields naming other tables are ignored (never written).
 */
export function lirePaquet(texte: string): PaquetRecu | null {
  let racine: unknown;
  try {
    racine = JSON.parse(texte);
  } catch {
    return null;
  }
  if (!estObjet(racine)) return null;
  const tables = new Map<string, Fiche[]>();
  if (racine.tables !== undefined && racine.tables !== null) {
    if (!estObjet(racine.tables)) return null;
    for (const module of catalogueModules) {
      if (!Object.hasOwn(racine.tables, module.table)) continue;
      const fiches = racine.tables[module.table];
      if (!Array.isArray(fiches) || !fiches.every(estFicheRecevable)) return null;
      tables.set(module.table, fiches);
    }
  }
  let tombstones: unknown[] = [];
  if (racine.tombstones !== undefined && racine.tombstones !== null) {
    if (!Array.isArray(racine.tombstones) || !racine.tombstones.every(estObjet)) return null;
    tombstones = racine.tombstones;
  }
  const appareil = typeof racine.appareil_emetteur === 'string' ? racine.appareil_emetteur : '';
  return { appareilEmetteur: appareil, tables, tombstones };
}
