// Classification of a table's incoming records against the local ones. Pure.

import type { Fiche } from '../../core';
import type { ConflitSync } from '../types';

export interface ResultatComparaison {
  ajoutees: Fiche[];
  remplacees: Fiche[];
  conflits: ConflitSync[];
}

/** Fields whose difference alone, at equal versions, is no conflict: the same content saved again. */
const CHAMPS_SANS_CONFLIT = new Set(['modifie_le', 'op_uuid']);

/** A record's version; 1 when missing (records of older packages). */
export function versionDe(fiche: Fiche): number {
  const version = fiche.version_enregistrement;
  return typeof version === 'number' && Number.isFinite(version) ? version : 1;
}

function valeursEgales(a: unknown, b: unknown): boolean {
  if (Object.is(a, b)) return true;
  if (typeof a !== 'object' || typeof b !== 'object' || a === null || b === null) return false;
  if (Array.isArray(a) !== Array.isArray(b)) return false;
  return contenusEgaux(a as Record<string, unknown>, b as Record<string, unknown>, new Set());
}

/**
 * Same keys and same values, leaving out `ignores`. A key holding `undefined` counts as absent: the
 * store keeps such keys, JSON drops them, so they cannot tell two versions apart.
 */
function contenusEgaux(a: Record<string, unknown>, b: Record<string, unknown>, ignores: ReadonlySet<string>): boolean {
  const cles = (objet: Record<string, unknown>) => Object.keys(objet).filter((cle) => !ignores.has(cle) && objet[cle] !== undefined);
  const clesA = cles(a);
  if (clesA.length !== cles(b).length) return false;
  return clesA.every((cle) => Object.hasOwn(b, cle) && valeursEgales(a[cle], b[cle]));
}

/** Whether two versions of a record hold the same content (their `modifie_le` and `op_uuid` aside). */
export function memeContenu(locale: Fiche, entrante: Fiche): boolean {
  return contenusEgaux(locale, entrante, CHAMPS_SANS_CONFLIT);
}

/**
 * Classifies `entrantes` (a package's records of `table`) against `locales`, in order: an unknown id is
 * added; a greater version replaces; an equal version with other contents is a conflict; anything else
 * (lower version, or equal with the same contents) is ignored. The local tombstones are not consulted:
 * a record deleted here comes back when a package still holds it.
 *
 * A package listing the same id twice is classified against what the earlier copy would have stored,
 * so the counts match what is written.
 */
export function comparerPaquet(locales: readonly Fiche[], entrantes: readonly Fiche[], table: string): ResultatComparaison {
  const parId = new Map<string, Fiche>();
  for (const locale of locales) parId.set(String(locale.id), locale);
  const resultat: ResultatComparaison = { ajoutees: [], remplacees: [], conflits: [] };
  for (const entrante of entrantes) {
    const id = String(entrante.id);
    const locale = parId.get(id);
    if (!locale) {
      resultat.ajoutees.push(entrante);
      parId.set(id, entrante);
    } else if (versionDe(entrante) > versionDe(locale)) {
      resultat.remplacees.push(entrante);
      parId.set(id, entrante);
    } else if (versionDe(entrante) === versionDe(locale) && !memeContenu(locale, entrante)) {
      resultat.conflits.push({ table, id, local: locale, distant: entrante, source: 'paquet' });
    }
  }
  return resultat;
}
