// Guard shared by the record operations: they act on the five module tables only.

import { estTableModule } from '../catalogue/catalogue';

/**
 * Refuses any table that is not a module table before anything is read or written, so that an
 * operation on an unknown table changes nothing anywhere (and never writes a record into `journal`,
 * `meta` or `comptes`).
 */
export function exigerTableModule(table: unknown): asserts table is string {
  if (!estTableModule(table)) throw new Error(`Table de module inconnue : ${String(table)}`);
}
