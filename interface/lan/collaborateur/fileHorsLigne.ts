// The queue of changes that did not reach the owner's server (`fileHorsLigne`), kept in the persistent
// key-value store so that it survives reloads and closed tabs until a signed-in cycle replays it.

import { lireJson, stockagePersistant, type StockageCleValeur } from '../../core';
import type { RequeteMutation } from './types';

export const CLE_FILE_HORS_LIGNE = 'velmor-wifi-offline-queue';

function estRequete(valeur: unknown): valeur is RequeteMutation {
  if (typeof valeur !== 'object' || valeur === null || Array.isArray(valeur)) return false;
  const { op_uuid, table } = valeur as Record<string, unknown>;
  return typeof op_uuid === 'string' && op_uuid !== '' && typeof table === 'string' && table !== '';
}

/**
 * The stored queue, oldest first. Anything but a JSON list reads as empty; entries that cannot be sent
 * (not an object, or without `op_uuid` or `table`) are left out.
 */
export function lireFileHorsLigne(stockage: StockageCleValeur | null = stockagePersistant()): RequeteMutation[] {
  const lue = lireJson(stockage, CLE_FILE_HORS_LIGNE);
  return Array.isArray(lue) ? lue.filter(estRequete) : [];
}

/**
 * Stores the queue; false when the store is missing or refuses the write (quota, private mode), in which
 * case the caller must not pretend the change is kept.
 */
export function ecrireFileHorsLigne(file: readonly RequeteMutation[], stockage: StockageCleValeur | null = stockagePersistant()): boolean {
  if (!stockage) return false;
  try {
    if (file.length === 0) stockage.removeItem(CLE_FILE_HORS_LIGNE);
    else stockage.setItem(CLE_FILE_HORS_LIGNE, JSON.stringify(file));
    return true;
  } catch {
    return false;
  }
}

/** The queue with `requete` at the end, after removing any queued request with the same `op_uuid`. */
export function ajouterALaFile(file: readonly RequeteMutation[], requete: RequeteMutation): RequeteMutation[] {
  return [...file.filter((autre) => autre.op_uuid !== requete.op_uuid), requete];
}

/** The queue without the requests of `table` whose record has this `id` (a settled conflict supersedes them). */
export function retirerRequetesFiche(file: readonly RequeteMutation[], table: string, id: string): RequeteMutation[] {
  return file.filter((requete) => !(requete.table === table && requete.record?.id === id));
}
