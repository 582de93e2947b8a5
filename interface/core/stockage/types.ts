// Stored shapes of the local store: business records with their envelope, tombstones, key/value entries.

import type { Fiche } from '../catalogue/types';

/** Envelope that every business record carries next to its module's fields. */
export interface EnveloppeFiche {
  /** Primary key: a random UUID, or `ex-<module id>-<n>` for example records. */
  id: string;
  /** Operation that produced the stored state; an upsert repeating it changes nothing. */
  op_uuid: string;
  /** 1 at creation, +1 at every applied upsert. */
  version_enregistrement: number;
  /** ISO 8601 UTC with milliseconds; set once. */
  cree_le: string;
  /** ISO 8601 UTC with milliseconds; time of the last applied upsert. */
  modifie_le: string;
  /** Made by the example generation. */
  est_exemple?: boolean;
  /** Created in training mode; left out of dashboard counts, LAN snapshots and sync packages. */
  est_formation: boolean;
}

/** The seven envelope keys (with `id`), which a comparison of two versions of a record leaves out. */
export const CLES_ENVELOPPE = ['id', 'op_uuid', 'version_enregistrement', 'cree_le', 'modifie_le', 'est_exemple', 'est_formation'] as const;

export type FicheStockee = Fiche & EnveloppeFiche;

/** Records that a business record was deleted, so that the deletion travels to other devices. */
export interface Tombstone {
  /** Module table name. */
  table: string;
  /** `id` of the deleted record. */
  id: string;
  /** ISO 8601 UTC; one value for all ids of one grouped deletion. */
  deleted_at: string;
  /** Identifier of the user who deleted. */
  deleted_by: string;
}

/** Entry of the `parametres` and `meta` tables. */
export interface EntreeCleValeur {
  cle: string;
  valeur: unknown;
}
