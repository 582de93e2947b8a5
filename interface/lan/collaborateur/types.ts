// The records a collaborator's browser exchanges with the owner's LAN server, and what it keeps of them.

import type { Fiche } from '../../core';

/** What the page learnt at load time about where it runs (`detecterModeSecondaire`). */
export interface ModeSecondaire {
  /** True in a collaborator's browser: the join screen and the server's data instead of the local store. */
  estSecondaire: boolean;
  /** The page's `invite` query value, trimmed, or "". */
  inviteParam: string;
  /** From the server's information answer, when it gave one. */
  app_nom?: string;
  app_version?: string;
  structure_nom?: string;
  revision?: number;
}

/** A change as sent to the server and as kept in the offline queue (the `force` flag is added on sending). */
export interface RequeteMutation {
  /** Chosen here; the server answers a repeat as already applied, so replaying is harmless. */
  op_uuid: string;
  type: 'upsert' | 'delete';
  table: string;
  /** For "upsert": the whole record as the collaborator wants it stored. */
  record?: Fiche;
  /** For "delete": the id of the record to delete. */
  id?: string;
  /** For "upsert": the version the collaborator started from; the server refuses it when behind. */
  base_version?: number;
  /** When the change was made on this device (ISO 8601 UTC). */
  cree_le: string;
}

/** The account as the server gives it: never any salt or hash. */
export interface ComptePublic {
  id: string;
  identifiant: string;
  nom_complet: string;
  role: string;
  [cle: string]: unknown;
}

/** Module table name → its records, as shown in the collaborator's workspace. */
export type TablesCollaborateur = Record<string, Fiche[]>;

/** A JSON object answered by the server, read field by field by the caller. */
export type ReponseJson = Record<string, unknown>;
