// Checks of the unlock screen: the typed identifier and PIN, then the PIN against the account's hash.

import { compteParIdentifiant, type Compte } from '../identification/compte';
import { hacherSecret } from '../identification/secret';
import { estPinValide } from '../identification/validation';
import { ERREUR_COMPTE_REVOQUE, ERREUR_IDENTIFIANT_INTROUVABLE, ERREUR_IDENTIFIANT_VIDE, ERREUR_PIN_INCOMPLET } from './messages';

/** The checks that need no derivation, in order: the account to verify, or the refusal to show. */
export function controlerSaisieDeverrouillage(comptes: readonly Compte[], saisieIdentifiant: string, pin: string): { compte: Compte } | { erreur: string } {
  const identifiant = saisieIdentifiant.trim().toLowerCase();
  if (!identifiant) return { erreur: ERREUR_IDENTIFIANT_VIDE };
  if (!estPinValide(pin)) return { erreur: ERREUR_PIN_INCOMPLET };
  const compte = compteParIdentifiant(comptes, identifiant);
  if (!compte) return { erreur: ERREUR_IDENTIFIANT_INTROUVABLE };
  if (!compte.actif) return { erreur: ERREUR_COMPTE_REVOQUE };
  return { compte };
}

/** One derivation; an account whose salt cannot be read never matches. */
export async function pinCorrespond(compte: Compte, pin: string): Promise<boolean> {
  try {
    return (await hacherSecret(pin, compte.sel_hex)) === compte.pin_hash_hex;
  } catch {
    return false;
  }
}
