// Whether a typed code opens an invitation, with the refusal to show when it does not.

import type { Invitation } from './invitation';

export type ResultatValidation = { valide: true } | { valide: false; message: string };

/** The instant the invitation ends, in ms: `expire_le`, or `expire_le_ms` when the text is unreadable. */
function finInvitation(invitation: Pick<Invitation, 'expire_le' | 'expire_le_ms'>): number {
  const lue = Date.parse(invitation.expire_le);
  if (Number.isFinite(lue)) return lue;
  return typeof invitation.expire_le_ms === 'number' ? invitation.expire_le_ms : Number.NEGATIVE_INFINITY;
}

/**
 * Checks, in this order: cancelled, already used, expired (the last valid instant is the expiry itself),
 * then the code.
 */
export function validerInvitation(invitation: Invitation, codeSaisi: string, maintenant: number = Date.now()): ResultatValidation {
  if (invitation.statut === 'annulee') return { valide: false, message: 'Cette invitation a été annulée.' };
  if (invitation.statut === 'consommee') return { valide: false, message: 'Cette invitation a déjà été utilisée.' };
  if (maintenant > finInvitation(invitation)) {
    return { valide: false, message: 'Cette invitation de 15 minutes a expiré. Demandez-en une nouvelle au propriétaire.' };
  }
  if (invitation.code !== codeSaisi.trim()) return { valide: false, message: "Code d'invitation incorrect." };
  return { valide: true };
}
