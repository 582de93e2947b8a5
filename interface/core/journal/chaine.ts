// Pure rules of the chain: the time stamp of a new entry and the building of an entry.

import { empreinteEntree } from './empreinte';
import type { EntreeJournal } from './types';

/**
 * Time stamp of an entry appended at `maintenantMs` after an entry stamped `dernier`.
 *
 * The chain order is the ascending order of `horodatage`, and the store orders equal stamps by `id`,
 * which is random. So a stamp never repeats and never goes backwards: when the clock shows the same
 * millisecond as the last entry (two appends in one millisecond) or an earlier one (clock set back),
 * the new entry is stamped one millisecond after the last. The chain order is then always the append
 * order; a burst of appends may run ahead of the clock by as many milliseconds as it has entries.
 */
export function horodatageSuivant(maintenantMs: number, dernier?: unknown): string {
  const dernierMs = typeof dernier === 'string' ? Date.parse(dernier) : NaN;
  const instant = Number.isFinite(dernierMs) && maintenantMs <= dernierMs ? dernierMs + 1 : maintenantMs;
  return new Date(instant).toISOString();
}

/** A complete entry chained to `precedent` (the previous entry's `hash_courant`). */
export function construireEntree(
  id: string,
  precedent: string,
  horodatage: string,
  utilisateur: string,
  action: string,
  cible: string,
  details: string,
): EntreeJournal {
  const contenu = { hash_precedent: precedent, horodatage, utilisateur, action, cible, details };
  return { id, ...contenu, hash_courant: empreinteEntree(contenu) };
}
