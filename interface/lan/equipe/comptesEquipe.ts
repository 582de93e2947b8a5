// Revoking or restoring a collaborator's account from the team screen. The account is read again inside
// the write, so credentials the server sent back a moment ago (a first access) are kept; the journal entry
// commits with the change or not at all.

import { compteLu, type Compte } from '../../accounts';
import { ajouterJournal, ecrireDansTransaction, TABLE_COMPTES, TABLE_JOURNAL } from '../../core';

export const ACTION_REACTIVATION = 'REACTIVATION_COLLAB';
export const ACTION_REVOCATION = 'REVOCATION_COLLAB';

/**
 * Inverts `actif` of the account `id` and journals it as `utilisateur`. The owner's account is never
 * touched: null for it, and for an account that no longer exists.
 */
export async function basculerActifCompte(id: string, utilisateur: string): Promise<Compte | null> {
  return ecrireDansTransaction([TABLE_COMPTES, TABLE_JOURNAL], async (transaction) => {
    const comptes = transaction.objectStore(TABLE_COMPTES);
    const brut = (await comptes.get(id)) as Record<string, unknown> | undefined;
    if (!brut) return null;
    const compte = compteLu(brut);
    if (compte.role === 'proprietaire') return null;
    const actif = !compte.actif;
    await comptes.put({ ...brut, actif });
    await ajouterJournal(utilisateur, actif ? ACTION_REACTIVATION : ACTION_REVOCATION, compte.identifiant, String(compte.role), transaction);
    return { ...compte, actif };
  });
}
