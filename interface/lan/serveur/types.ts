// What the owner's interface knows of the LAN server: the status record the host returns
// (`etat_serveur_wifi`, `demarrer_serveur_wifi`) and the pull record of `tirer_mutations_wifi`.

/** One collaborator's device signed in on the server, as the server lists it. */
export interface SessionWifi {
  /** The server's fingerprint of the device's token; what `revoquer_session_wifi` expects. */
  token: string;
  compte_id?: string;
  identifiant: string;
  nom_complet: string;
  role: string;
  device_label: string;
  cree_le_ms?: number;
  derniere_activite_ms: number;
  expire_le_ms?: number;
  revoquee?: boolean;
}

/**
 * An account or a client address the server is holding back after too many failed sign-ins or wrong
 * invitation codes: its next attempt is not even examined before `attente_jusqu_a_ms`.
 */
export interface EssaiRetenu {
  /** `compte`: failed sign-ins on one account; `adresse`: failures (sign-ins or codes) from one address. */
  genre: 'compte' | 'adresse';
  /** The account's identifier, or the client address. */
  cle: string;
  /** Failures in a row so far. */
  echecs: number;
  /** Time of the first failure of the row, ms since 1970-01-01 UTC. */
  depuis_ms: number;
  /** End of the wait, ms since 1970-01-01 UTC. */
  attente_jusqu_a_ms: number;
  /** Set for an address: whether the failures were sign-ins or invitation codes. */
  motif?: 'connexion' | 'code';
}

/** The server status as the interface keeps it. */
export interface EtatServeurWifi {
  actif: boolean;
  ip: string;
  port: number;
  /** "http://ip:port" while running, else empty. */
  url_base: string;
  sessions: SessionWifi[];
  revision: number;
  /** Live invitations the server cancelled since its start because too many wrong codes were tried. */
  invitations_annulees_pour_essais?: number;
  /** Accounts and addresses currently held back; absent or empty when none. */
  essais_retenus?: EssaiRetenu[];
}

/** One change a collaborator made on the server, as pulled. */
export interface MutationWifi {
  op_uuid?: string;
  type?: string;
  table?: string;
  record?: Record<string, unknown>;
  id?: string;
  utilisateur?: string;
  [champ: string]: unknown;
}

/** What one pull brings back. `null` for accounts and invitations means "unchanged since the last pull". */
export interface ReleveWifi {
  mutations: MutationWifi[];
  comptes_maj: unknown[] | null;
  invitations_maj: unknown[] | null;
  sessions?: SessionWifi[];
  revision?: number;
  essais_retenus?: EssaiRetenu[];
}
