// Texts of the sign-in screen and of the session locks.

export const RAISON_DEMARRAGE = 'Saisissez votre code PIN à 6 chiffres pour accéder à vos données locales.';
export const RAISON_MANUELLE = 'Session verrouillée manuellement.';
export const RAISON_INACTIVITE = "Verrouillage automatique après 15 minutes d'inactivité.";
export const RAISON_ARRIERE_PLAN = 'Verrouillage automatique après 15 minutes en arrière-plan.';
export const RAISON_PAR_DEFAUT = 'Session verrouillée — Déverrouillage local par PIN';

export const ERREUR_IDENTIFIANT_VIDE = 'Sélectionnez ou saisissez votre identifiant.';
export const ERREUR_PIN_INCOMPLET = 'Saisissez votre code PIN personnel à 6 chiffres.';
export const ERREUR_IDENTIFIANT_INTROUVABLE = 'Identifiant introuvable sur cet appareil.';
export const ERREUR_COMPTE_REVOQUE = 'Ce compte a été révoqué par le Propriétaire.';
export const ERREUR_PIN_INCORRECT = 'Code PIN incorrect. Veuillez réessayer.';
