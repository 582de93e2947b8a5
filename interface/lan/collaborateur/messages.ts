// Texts of the collaborator's browser shown by more than one file (client, join screen, shell).

export const MESSAGE_DECONNEXION_MANUELLE = "Vous avez été déconnecté de l'équipe.";
export const MESSAGE_INACTIVITE = "Session Wi-Fi expirée après 5 minutes d'inactivité.";
export const MESSAGE_ARRIERE_PLAN = "Session Wi-Fi fermée après 5 minutes d'inactivité.";
export const MESSAGE_SESSION_REVOQUEE = 'Votre session a été révoquée ou a expiré.';

/** The banner's state while the server answers, and while it does not. */
export const TEXTE_EN_LIGNE = 'Connecté au Wi-Fi équipe';
export const TEXTE_HORS_LIGNE = 'Hors ligne (brouillons locaux actifs)';

/** Answers the HTTP layer gives when the server's own answer has no `erreur`. */
export const ERREUR_SNAPSHOT_REVOQUE = 'Session expirée ou révoquée par le Propriétaire.';
export const ERREUR_RESEAU_SNAPSHOT = 'Réseau Wi-Fi temporairement inaccessible.';
export const ERREUR_MUTATION_REVOQUEE = 'Session révoquée ou expirée.';
export const ERREUR_ROLE = 'Action refusée pour votre rôle.';
export const ERREUR_CONFLIT = 'Conflit de version.';
export const ERREUR_HORS_LIGNE = 'Hors ligne : opération mise en attente de synchronisation.';

/** Outcomes of a change made in the workspace. */
export const MESSAGE_SESSION_INACTIVE = 'Session Wi-Fi non active.';
export const MESSAGE_CHANGEMENT_REVOQUE = 'Session révoquée ou expirée par le Propriétaire.';
export const MESSAGE_MIS_EN_BROUILLON = 'Hors ligne : opération mise en brouillon local et sera synchronisée au retour du Wi-Fi.';
export const MESSAGE_CONFLIT = 'Conflit de version détecté (HTTP 409) : choisissez la version à conserver.';
export const MESSAGE_REFUS = "Action refusée par l'appareil maître.";
/** Offline and the queue could not be written: the change exists nowhere, so it is not shown as made. */
export const MESSAGE_FILE_IMPOSSIBLE = "Hors ligne : la modification n'a pas pu être mise en attente sur cet appareil.";

/** A queued change the server refused for good when it was replayed: the user saw it accepted. */
export function messageRefusRejeu(erreur: string): string {
  return `Modification hors ligne refusée par l'appareil maître : ${erreur}`;
}

/** The label of a session refused while replaying the queue. */
export const MESSAGE_REJEU_REVOQUE = 'Session révoquée ou expirée.';
