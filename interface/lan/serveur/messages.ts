// The texts the server's actions show in the team screen's banner, and their journal actions.

export const MESSAGE_APERCU_NAVIGATEUR =
  "Le serveur Wi-Fi local intégré s'exécute nativement sur l'application Windows (.exe) et Android (.apk). En aperçu navigateur, utilisez les paquets de synchronisation (.json) ou lancez l'application installée.";

export const MESSAGE_PARTAGE_ARRETE = 'Partage Wi-Fi local arrêté. Aucun appareil secondaire ne peut plus se connecter.';

export function messagePartageActif(urlBase: string): string {
  return `Partage Wi-Fi local actif sur ${urlBase}. Vos collaborateurs peuvent scanner le QR Code ou ouvrir le lien d'invitation.`;
}

export function messageEchecBascule(erreur: string): string {
  return `Impossible de basculer le serveur Wi-Fi local : ${erreur}`;
}

export function messageAppareilRevoque(cible: string): string {
  return `Appareil « ${cible} » déconnecté et révoqué immédiatement.`;
}

/** Journal user of a collaborator's change that names nobody. */
export const UTILISATEUR_COLLABORATEUR_WIFI = 'collab_wifi';

export const ACTION_ARRET_WIFI = 'ARRET_WIFI_LOCAL';
export const ACTION_DEMARRAGE_WIFI = 'DEMARRAGE_WIFI_LOCAL';
export const ACTION_REVOCATION_APPAREIL = 'REVOCATION_APPAREIL_WIFI';

export function messageEchecRevocationAppareil(erreur: string): string {
  return `Impossible de révoquer cet appareil : ${erreur}`;
}
