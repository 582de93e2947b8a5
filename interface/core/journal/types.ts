// Entries of the audit journal and the action codes the system writes.

export interface EntreeJournal {
  /** Random UUID. */
  id: string;
  /** Time of the append, ISO 8601 UTC with milliseconds; chain order is ascending `horodatage`. */
  horodatage: string;
  /** Acting user: an account `identifiant`, or a name given by the caller ("proprietaire", …). */
  utilisateur: string;
  /** Action code, upper case with underscores. */
  action: string;
  /** What the action concerns. */
  cible: string;
  /** Short free text, usually `key=value`. */
  details: string;
  /** `hash_courant` of the previous entry, or 64 zeros for the first. */
  hash_precedent: string;
  /** SHA-256 of `hash_precedent|horodatage|utilisateur|action|cible|details`. */
  hash_courant: string;
}

export interface ResultatVerification {
  intact: boolean;
  /** Number of entries in the journal. */
  total: number;
  /** 0-based position, in chain order, of the first bad entry; only when not intact. */
  anomalieIndex?: number;
}

/** User name of callers that have no signed-in account at hand. */
export const UTILISATEUR_PROPRIETAIRE = 'proprietaire';
