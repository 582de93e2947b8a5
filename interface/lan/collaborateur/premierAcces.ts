// What the collaborator's sign-in form checks before anything leaves the browser: the identifier and PIN,
// then, once the account's salt and kind are known, the password and the mandatory replacement of the
// initial credentials on a first access. Each check gives the first message to show, or null.

import { estPinValide } from '../../accounts';

/** The sign-in form as typed. */
export interface SaisieConnexion {
  identifiant: string;
  motDePasse: string;
  pin: string;
  nouveauMotDePasse: string;
  confirmationMotDePasse: string;
  nouveauPin: string;
  confirmationPin: string;
}

/** What the server told about the account (join or salt lookup). */
export interface NatureCompte {
  aMotDePasse: boolean;
  premierAcces: boolean;
}

export const LONGUEUR_MIN_MOT_DE_PASSE = 6;

export const MESSAGE_IDENTIFIANT_VIDE = 'Saisissez votre identifiant collaborateur.';
export const MESSAGE_PIN_INVALIDE = 'Saisissez votre code PIN à 6 chiffres.';
export const MESSAGE_PREMIER_ACCES_DETECTE =
  'Premier accès détecté : définissez votre nouveau mot de passe personnel et votre nouveau PIN à 6 chiffres ci-dessous.';
export const MESSAGE_MOT_DE_PASSE_VIDE = 'Saisissez votre mot de passe.';
export const MESSAGE_NOUVEAU_MDP_COURT = 'Votre nouveau mot de passe personnel doit contenir au moins 6 caractères.';
export const MESSAGE_CONFIRMATION_MDP = 'La confirmation du nouveau mot de passe ne correspond pas.';
export const MESSAGE_MDP_IDENTIQUE = 'Choisissez un mot de passe différent du mot de passe initial.';
export const MESSAGE_NOUVEAU_PIN_INVALIDE = 'Votre nouveau PIN personnel doit comporter exactement 6 chiffres.';
export const MESSAGE_CONFIRMATION_PIN = 'La confirmation du nouveau PIN ne correspond pas.';
export const MESSAGE_PIN_IDENTIQUE = 'Choisissez un PIN personnel différent du PIN initial.';

/** The identifier as the server matches it. */
export function identifiantNormalise(identifiant: string): string {
  return identifiant.trim().toLowerCase();
}

/** Before the salt lookup: an identifier and a six-digit PIN. */
export function controlerIdentifiantEtPin(saisie: SaisieConnexion): string | null {
  if (!identifiantNormalise(saisie.identifiant)) return MESSAGE_IDENTIFIANT_VIDE;
  if (!estPinValide(saisie.pin)) return MESSAGE_PIN_INVALIDE;
  return null;
}

/**
 * Right after a salt lookup revealed a first access: the replacement fields were hidden until now, so the
 * user is told to fill them rather than shown a refusal of fields they could not see.
 */
export function premierAccesACompleter(saisie: SaisieConnexion, nature: NatureCompte): string | null {
  if (nature.premierAcces && (saisie.nouveauMotDePasse === '' || saisie.nouveauPin === '')) {
    return MESSAGE_PREMIER_ACCES_DETECTE;
  }
  return null;
}

/** Once the account is known: its password, then the replacement of the initial credentials. */
export function controlerSecrets(saisie: SaisieConnexion, nature: NatureCompte): string | null {
  if (nature.aMotDePasse && saisie.motDePasse === '') return MESSAGE_MOT_DE_PASSE_VIDE;
  if (!nature.premierAcces) return null;
  if (saisie.nouveauMotDePasse.length < LONGUEUR_MIN_MOT_DE_PASSE) return MESSAGE_NOUVEAU_MDP_COURT;
  if (saisie.confirmationMotDePasse !== saisie.nouveauMotDePasse) return MESSAGE_CONFIRMATION_MDP;
  if (nature.aMotDePasse && saisie.nouveauMotDePasse === saisie.motDePasse) return MESSAGE_MDP_IDENTIQUE;
  if (!estPinValide(saisie.nouveauPin)) return MESSAGE_NOUVEAU_PIN_INVALIDE;
  if (saisie.confirmationPin !== saisie.nouveauPin) return MESSAGE_CONFIRMATION_PIN;
  if (saisie.nouveauPin === saisie.pin) return MESSAGE_PIN_IDENTIQUE;
  return null;
}
