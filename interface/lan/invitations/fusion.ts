// The invitation list after a pull: the server's list merged into the stored one rather than replacing it.
// While the server holds changes of its own (a code used or cancelled) it ignores the lists published to
// it, so its list may lack an invitation created here meanwhile, or still show "active" one validated by
// hand here; replacing the stored list would lose either.

import type { Invitation } from './invitation';
import { PLAFOND_INVITATIONS } from './stockage';

// A status only moves forward: a used, cancelled or expired invitation never becomes live again.
function rang(statut: unknown): number {
  if (statut === 'active') return 0;
  if (statut === 'reservee') return 1;
  return 2;
}

/** Codes known to both: the server's record with the more advanced status. Others kept. Newest first, 30. */
export function fusionnerInvitations(locales: readonly Invitation[], serveur: readonly Invitation[]): Invitation[] {
  const parCode = new Map<string, Invitation>();
  for (const invitation of locales) if (!parCode.has(invitation.code)) parCode.set(invitation.code, invitation);
  for (const recue of serveur) {
    const locale = parCode.get(recue.code);
    parCode.set(recue.code, locale && rang(locale.statut) > rang(recue.statut) ? { ...recue, statut: locale.statut } : recue);
  }
  return [...parCode.values()].sort((a, b) => (a.cree_le < b.cree_le ? 1 : a.cree_le > b.cree_le ? -1 : 0)).slice(0, PLAFOND_INVITATIONS);
}
