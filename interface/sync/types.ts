// The types the sync subsystem's packages, conflicts and screens share.

import type { Fiche } from '../core';

/** Where a conflict comes from: an imported package, or a version refused by the LAN server (HTTP 409). */
export type SourceConflit = 'paquet' | 'wifi';

/** The version the user keeps when settling a conflict. */
export type ChoixConflit = 'local' | 'distant';

/** A record changed on both sides to the same version number with different contents. Memory only. */
export interface ConflitSync {
  /** Module table name. */
  table: string;
  /** Record id. */
  id: string;
  /** The local record. */
  local: Fiche;
  /** The incoming record (package), or the master device's current record (LAN). */
  distant: Fiche;
  source: SourceConflit;
}

/** What an import does (preview) or did (applied) to one module table, or to all of them. */
export interface ComptesImport {
  ajoutes: number;
  remplaces: number;
  supprimes: number;
  conflits: number;
}

/** One line of the preview: a module table in catalogue order. */
export interface LigneApercu extends ComptesImport {
  table: string;
  /** The module's `nom` from the catalogue. */
  nom: string;
}

/** Marker type: the parsed, checked package that `appliquerImportPaquet` applies. Not to be read. */
export interface PlanImport {
  readonly __planImport: unique symbol;
}

/** The preview of an import: nothing has been written yet. */
export interface ApercuImport {
  ok: true;
  /** `appareil_emetteur` of the package when it is text, else "". */
  appareilEmetteur: string;
  /** The five module tables in catalogue order (tables absent from the package count zero). */
  modules: LigneApercu[];
  totaux: ComptesImport;
  /** Whether applying would change anything or raise conflicts. */
  vide: boolean;
  plan: PlanImport;
}

/** A refused import: the file is not a valid package, or the store could not be read or written. */
export interface EchecImport {
  ok: false;
  message: string;
}

/** Outcome of an export or an applied import, shown in the team screen's message box. */
export interface ResultatSync {
  ok: boolean;
  message: string;
  /** Path (or download name) of the exported file. */
  chemin?: string;
}
