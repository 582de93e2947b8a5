// The invitation record: a 15-minute, six-digit code that lets one collaborator account join the team.

/** "active" at creation, "consommee" once used, "annulee" when cancelled; the server also writes
 * "reservee" and "expiree". */
export type StatutInvitation = 'active' | 'consommee' | 'annulee' | 'reservee' | 'expiree';

export interface Invitation {
  /** Six decimal digits. */
  code: string;
  /** `id` of the account invited. */
  collaborateur_id: string;
  identifiant: string;
  nom_complet: string;
  /** May be empty. */
  telephone_whatsapp: string;
  /** Opens the join screen with the code filled in. */
  lien_local: string;
  /** ISO 8601 UTC. */
  cree_le: string;
  /** `cree_le` + 15 minutes, ISO 8601 UTC. */
  expire_le: string;
  /** The same instant in ms since 1970-01-01 UTC. */
  expire_le_ms: number;
  statut: StatutInvitation | string;
}
