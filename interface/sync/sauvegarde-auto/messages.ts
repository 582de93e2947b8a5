// What the automatic backups say: on the settings card, in the settings screen's message box and in the
// home dashboard's alert.

export const TITRE_CARTE = 'Sauvegardes automatiques';

export const PHRASE_CLE_CONSERVEE =
  'La clé dérivée de votre phrase (jamais la phrase elle-même) est conservée sur cet ordinateur, lisible par votre seul compte, pour que les sauvegardes se fassent sans saisie.';

export const EXPLICATION =
  'Une sauvegarde chiffrée AES-256-GCM est écrite quand vous verrouillez ou quittez après des modifications, et au plus une fois par heure pendant le travail. Sont gardées la plus récente de chacun des 7 derniers jours et de chacune des 4 dernières semaines ; la restauration se fait avec « Restaurer sauvegarde » et votre phrase.';

export const MESSAGES_AUTO = Object.freeze({
  phrasesDifferentes: 'Les deux saisies de la phrase secrète ne correspondent pas.',
  dossierRelatif: 'Indiquez le chemin complet du dossier (par exemple /home/vous/Sauvegardes), ou laissez le dossier proposé.',
  activees: 'Sauvegardes automatiques activées. ',
  desactivees: 'Sauvegardes automatiques désactivées : la clé a été effacée de cet ordinateur. Les fichiers déjà écrits restent dans leur dossier.',
  changerPhrase: 'Pour changer de phrase ou de dossier : désactivez, puis réactivez avec la nouvelle phrase.',
  aucune: "Aucune sauvegarde automatique pour l'instant.",
  sansHote: "Les sauvegardes automatiques sont disponibles dans l'application de bureau.",
  cleIllisible: 'la clé des sauvegardes automatiques conservée sur cet ordinateur est illisible ; désactivez puis réactivez les sauvegardes automatiques',
  cleIllisibleCarte: 'La clé des sauvegardes automatiques conservée sur cet ordinateur est illisible : désactivez puis réactivez les sauvegardes automatiques.',
  activationImpossible: "Activation impossible : la clé n'a pas pu être conservée sur cet ordinateur",
  desactivationImpossible: "Désactivation impossible : la clé n'a pas pu être effacée",
  lectureDonnees: 'lecture des données impossible : ',
});

const deux = (nombre: number) => String(nombre).padStart(2, '0');

/** "20/11/2026 à 08:15", in the computer's local time; "" for an unreadable instant. */
export function dateHeure(instantIso: string): string {
  const date = new Date(instantIso);
  if (Number.isNaN(date.getTime())) return '';
  return `${deux(date.getDate())}/${deux(date.getMonth() + 1)}/${date.getFullYear()} à ${deux(date.getHours())}:${deux(date.getMinutes())}`;
}

export function ligneDerniereSauvegarde(instantIso: string, fichier: string): string {
  return `Dernière sauvegarde automatique : ${dateHeure(instantIso)} — ${fichier}`;
}

export function ligneEchec(instantIso: string, raison: string): string {
  return `Échec de la sauvegarde automatique du ${dateHeure(instantIso)} : ${raison}.`;
}

export function alerteAccueil(instantIso: string, raison: string): string {
  return `Sauvegarde automatique en échec (${dateHeure(instantIso)}) : ${raison}. Vos dernières modifications ne sont pas encore sauvegardées : vérifiez le dossier dans Paramètres › Sauvegardes automatiques.`;
}

/** A write refused by the host: its French reason, and which folder ("" is the default one). */
export function raisonEcriture(dossier: string, erreurHote: string): string {
  return `${raisonHote(erreurHote)} (${dossier ? `dossier « ${dossier} »` : 'dossier par défaut'})`;
}

/**
 * The host's error text, already French ("Écriture fichier impossible : espace disque insuffisant"),
 * without a final full stop: the sentences around it add their own.
 */
export function raisonHote(erreurHote: string): string {
  return erreurHote.trim().replace(/\.$/, '') || 'erreur inconnue';
}
