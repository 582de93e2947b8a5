// The payload inside a backup: the package identifier, the export instant, the organisation profile as
// held in memory, then every record of each module table exactly as stored, in catalogue order (example
// and training records included).

import { IDENTIFIANT_PAQUET, instantIso, lireDansTransaction, tablesModules, type Structure } from '../../core';

/** Reads the five module tables in one transaction, so that the backup is one consistent state. */
export async function construireChargeUtile(structure: Structure, maintenant: Date = new Date()): Promise<Record<string, unknown>> {
  const tables = await lireDansTransaction([...tablesModules], async (transaction) => {
    const demandes = tablesModules.map((table) => transaction.objectStore(table).getAll());
    const lues: unknown[][] = [];
    for (const demande of demandes) lues.push(await demande);
    return lues;
  });
  const chargeUtile: Record<string, unknown> = {
    application: IDENTIFIANT_PAQUET,
    exporte_le: instantIso(maintenant),
    structure,
  };
  tablesModules.forEach((table, position) => {
    chargeUtile[table] = tables[position];
  });
  return chargeUtile;
}

/** What a checked payload restores: the module tables present (catalogue order) and the profile, if any. */
export interface ContenuRestauration {
  tables: { table: string; fiches: Record<string, unknown>[] }[];
  structure: Record<string, unknown> | null;
}

const estObjet = (valeur: unknown): valeur is Record<string, unknown> => typeof valeur === 'object' && valeur !== null && !Array.isArray(valeur);

const estFiche = (valeur: unknown): valeur is Record<string, unknown> => estObjet(valeur) && typeof valeur.id === 'string' && valeur.id !== '';

/**
 * Checks the whole payload before anything is written: each module field present must be a list of
 * records with a non-empty text `id`, and `structure`, when present, an object. Anything else refuses the
 * whole restore (null), so a damaged payload can never empty a table and fail halfway through refilling
 * it. A module field that is absent leaves its table untouched; `application` and `exporte_le` are not
 * checked, so a backup of another installation restores the same way.
 */
export function lireChargeUtile(chargeUtile: unknown): ContenuRestauration | null {
  if (!estObjet(chargeUtile)) return null;
  const tables: ContenuRestauration['tables'] = [];
  for (const table of tablesModules) {
    const fiches = chargeUtile[table];
    if (fiches === undefined) continue;
    if (!Array.isArray(fiches) || !fiches.every(estFiche)) return null;
    tables.push({ table, fiches });
  }
  const structure = chargeUtile.structure;
  if (structure !== undefined && !estObjet(structure)) return null;
  return { tables, structure: structure ?? null };
}
