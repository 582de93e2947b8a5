// Which state the master device starts in, from the stored accounts and the window's session key.

import type { Compte } from '../identification/compte';
import { RAISON_DEMARRAGE } from './messages';

export type DecisionDemarrage = { etat: 'initialisation' } | { etat: 'deverrouille'; compte: Compte } | { etat: 'verrouille'; compte: Compte; raison: string };

/**
 * No account: the owner's initialisation. A session key naming an existing, active account: unlocked for it
 * (a reload of the same window). Otherwise locked, with the first account of the table as the provisional
 * current account.
 */
export function deciderDemarrage(comptes: readonly Compte[], idSession: string | null): DecisionDemarrage {
  if (comptes.length === 0) return { etat: 'initialisation' };
  const compteSession = idSession ? comptes.find((compte) => compte.id === idSession && compte.actif) : undefined;
  if (compteSession) return { etat: 'deverrouille', compte: compteSession };
  return { etat: 'verrouille', compte: comptes[0], raison: RAISON_DEMARRAGE };
}
