// Schema of the local store: its name, its version and every table with its key and indexes.

import type { IDBPDatabase } from 'idb';
import { catalogueModules } from '../catalogue/catalogue';
import type { DefinitionModule } from '../catalogue/types';
import { PRODUIT } from '../../definitions';

/** Package identifier fixed at build time; the store name is derived from it. */
export const IDENTIFIANT_PAQUET = PRODUIT.identifiant;

/** `velmor_` + the package identifier with every character other than an ASCII letter or digit as "_". */
export const NOM_BASE = `velmor_${IDENTIFIANT_PAQUET.replace(/[^A-Za-z0-9]/g, '_')}`;

/** The only version of the schema; there is no migration step. */
export const VERSION_BASE = 1;

export const TABLE_COMPTES = 'comptes';
export const TABLE_PARAMETRES = 'parametres';
export const TABLE_JOURNAL = 'journal';
export const TABLE_META = 'meta';
export const TABLE_FORMATION = 'formation';

export interface DefinitionTable {
  nom: string;
  /** Primary key, always given by the record itself. */
  cle: string;
  /** Secondary indexes, each named after its key path. */
  index: readonly string[];
}

/**
 * Index list of a module table: `id`, `cree_le`, `est_exemple`, `est_formation`, then the first four
 * list columns, without empty entries or repeats. The first entry is the primary key.
 */
export function clesIndexModule(module: DefinitionModule): string[] {
  const cles = ['id', 'cree_le', 'est_exemple', 'est_formation', ...module.colonnes.slice(0, 4)];
  return cles.filter((cle, position) => cle !== '' && cles.indexOf(cle) === position);
}

/** Every table of the store, fixed tables first, then the module tables in catalogue order. */
export const tablesBase: readonly DefinitionTable[] = [
  { nom: TABLE_COMPTES, cle: 'id', index: ['identifiant', 'role', 'actif'] },
  { nom: TABLE_PARAMETRES, cle: 'cle', index: [] },
  { nom: TABLE_JOURNAL, cle: 'id', index: ['horodatage', 'action', 'cible'] },
  { nom: TABLE_META, cle: 'cle', index: [] },
  { nom: TABLE_FORMATION, cle: 'id', index: ['apprenant_id', 'module_id', 'etat'] },
  ...catalogueModules.map((module) => {
    const [cle, ...index] = clesIndexModule(module);
    return { nom: module.table, cle, index };
  }),
];

/** Creates every table and index in a new, empty store. */
export function creerSchema(base: IDBPDatabase<unknown>): void {
  for (const table of tablesBase) {
    if (base.objectStoreNames.contains(table.nom)) continue;
    const magasin = base.createObjectStore(table.nom, { keyPath: table.cle });
    for (const index of table.index) magasin.createIndex(index, index);
  }
}
