// A new 15-minute invitation for one account.

import { instantIso } from '../../core';
import type { Invitation } from './invitation';

export const DUREE_INVITATION_MS = 15 * 60 * 1000;

/** Six decimal digits from the platform's secure random source (a 32-bit draw modulo one million). */
function codeAleatoire(): string {
  const tirage = new Uint32Array(1);
  crypto.getRandomValues(tirage);
  return String(tirage[0]! % 1_000_000).padStart(6, '0');
}

/** The join screen's address on `base`, with the code filled in. */
function lienRejoindre(base: string, code: string): string {
  return `${base.replace(/\/+$/, '')}/rejoindre-equipe?invite=${code}`;
}

export interface CompteInvite {
  id: string;
  identifiant: string;
  nom_complet: string;
  telephone_whatsapp?: string;
}

/** An "active" invitation for `compte`, valid 15 minutes from `maintenant`, its link built on `base`. */
export function creerInvitation(compte: CompteInvite, base: string, maintenant: number = Date.now()): Invitation {
  const code = codeAleatoire();
  const expireLeMs = maintenant + DUREE_INVITATION_MS;
  return {
    code,
    collaborateur_id: compte.id,
    identifiant: compte.identifiant,
    nom_complet: compte.nom_complet,
    telephone_whatsapp: compte.telephone_whatsapp ?? '',
    lien_local: lienRejoindre(base, code),
    cree_le: instantIso(new Date(maintenant)),
    expire_le: instantIso(new Date(expireLeMs)),
    expire_le_ms: expireLeMs,
    statut: 'active',
  };
}

/** The same invitation with its link moved to `base` (the server's address once sharing starts). */
export function reecrireLienInvitation(invitation: Invitation, base: string): Invitation {
  return { ...invitation, lien_local: lienRejoindre(base, invitation.code) };
}
