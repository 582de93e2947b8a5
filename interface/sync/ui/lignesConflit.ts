// What the conflict dialog compares: one row per field of the two versions, labelled as the module's
// form labels it, with the two values as plain text and whether they differ. Envelope fields (id,
// versions, dates, flags) are left out: the user chooses between contents, not bookkeeping.

import { moduleParTable, type Fiche } from '../../core';
import { champsIgnoresConflit } from '../conflits/resolution';
import type { ConflitSync, SourceConflit } from '../types';

export interface LigneConflit {
  cle: string;
  libelle: string;
  local: string;
  distant: string;
  differe: boolean;
}

/** Shown for a field that one side lacks or holds as null. */
export const VALEUR_ABSENTE = '—';

/** A stored value as the user reads it: text as is, numbers and booleans written out, anything else as JSON. */
export function texteValeur(valeur: unknown): string {
  if (valeur === undefined || valeur === null) return VALEUR_ABSENTE;
  if (typeof valeur === 'string') return valeur;
  if (typeof valeur === 'number' || typeof valeur === 'boolean' || typeof valeur === 'bigint') return String(valeur);
  try {
    return JSON.stringify(valeur) ?? VALEUR_ABSENTE;
  } catch {
    return String(valeur);
  }
}

/** A record's version as the dialog shows it: 1 when the record carries none. */
export function versionAffichee(fiche: Fiche): number {
  const version = fiche.version_enregistrement;
  return typeof version === 'number' && Number.isFinite(version) ? version : 1;
}

/** The module's name for a table, or the table's own name when no module has it. */
export function nomModule(table: string): string {
  return moduleParTable(table)?.nom ?? table;
}

/**
 * The rows: the local record's fields in their order, then the fields only the distant record has, in
 * theirs.
 */
export function lignesConflit(conflit: ConflitSync): LigneConflit[] {
  const ignores = new Set<string>(champsIgnoresConflit);
  const champs = moduleParTable(conflit.table)?.champs ?? [];
  const cles = [...new Set([...Object.keys(conflit.local), ...Object.keys(conflit.distant)])].filter((cle) => !ignores.has(cle));
  return cles.map((cle) => {
    const local = texteValeur(conflit.local[cle]);
    const distant = texteValeur(conflit.distant[cle]);
    return { cle, libelle: champs.find((champ) => champ.cle === cle)?.libelle ?? cle, local, distant, differe: local !== distant };
  });
}

export function titreConflits(restants: number): string {
  return `Conflit de synchronisation (${restants} restant${restants > 1 ? 's' : ''})`;
}

export function badgeSource(source: SourceConflit): string {
  return source === 'wifi' ? 'Conflit Wi-Fi (HTTP 409)' : 'Conflit paquet local (.json)';
}
