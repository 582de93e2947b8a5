// Pure rules of the tombstone list kept in `meta` under `tombstones_sync`: at most one tombstone per
// (table, id), first-insertion order, at most 2000 entries.

import type { Tombstone } from './types';

export const CLE_TOMBSTONES = 'tombstones_sync';

/** Cap that keeps the `meta` entry, sync packages and LAN snapshots small. */
export const PLAFOND_TOMBSTONES = 2000;

/** A stored `valeur` read as a tombstone list: anything that is not a list reads as an empty list. */
export function lireListeTombstones(valeur: unknown): Tombstone[] {
  return Array.isArray(valeur) ? (valeur as Tombstone[]) : [];
}

/** Merge key `<table>|<id>`. Tombstones received from peers may be odd; they still get a key. */
export function cleTombstone(tombstone: unknown): string {
  const { table, id } = (tombstone ?? {}) as Partial<Record<'table' | 'id', unknown>>;
  return `${String(table)}|${String(id)}`;
}

/**
 * `stockee` with every tombstone of `nouvelles` set under its key: a pair already listed is replaced in
 * place, a new pair goes to the end; then only the last 2000 entries are kept. Tombstones are kept as
 * given, whatever fields they carry.
 */
export function fusionnerListes(stockee: readonly unknown[], nouvelles: readonly unknown[]): Tombstone[] {
  const parCle = new Map<string, unknown>();
  for (const tombstone of stockee) parCle.set(cleTombstone(tombstone), tombstone);
  for (const tombstone of nouvelles) parCle.set(cleTombstone(tombstone), tombstone);
  const fusion = [...parCle.values()] as Tombstone[];
  return fusion.length > PLAFOND_TOMBSTONES ? fusion.slice(fusion.length - PLAFOND_TOMBSTONES) : fusion;
}

/** The list without the tombstones of this record; null when none was listed (nothing to write). */
export function retirerTombstone(liste: readonly unknown[], table: string, id: string): Tombstone[] | null {
  const cle = cleTombstone({ table, id });
  const reste = liste.filter((tombstone) => cleTombstone(tombstone) !== cle);
  return reste.length === liste.length ? null : (reste as Tombstone[]);
}

/**
 * Companion entry of the list: the merge keys of the listed tombstones, one per line, in list order.
 * Every upsert must know whether its record has a tombstone; reading this one text costs far less
 * than reading up to 2000 tombstone objects, so the list itself is read only when the text names the
 * record. Every write of the list writes this entry in the same transaction.
 */
export const CLE_INDEX_TOMBSTONES = 'tombstones_sync_cles';

export function indexTombstones(liste: readonly unknown[]): string {
  return liste.map(cleTombstone).join('\n');
}

/**
 * Whether the companion text may name this record's tombstone. A missing or damaged companion may name
 * anything (the list must then be read). Never false for a listed pair; an id holding a line break may
 * give a harmless true.
 */
export function indexMentionne(index: unknown, table: string, id: string): boolean {
  if (typeof index !== 'string') return true;
  const cle = cleTombstone({ table, id });
  return index === cle || index.startsWith(`${cle}\n`) || index.endsWith(`\n${cle}`) || index.includes(`\n${cle}\n`);
}
