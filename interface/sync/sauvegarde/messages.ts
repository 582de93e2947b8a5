// The texts of the backup and the restore, shown in the passphrase dialog or in the settings screen's
// message box.

export const MESSAGE_PHRASE_COURTE = 'La phrase secrète doit contenir au moins 6 caractères.';

/** Raised by the encryption itself when called with too short a passphrase (the dialog checks first). */
export const MESSAGE_PHRASE_SAUVEGARDE_COURTE = 'La phrase de sauvegarde doit contenir au moins 6 caractères.';

/**
 * The one message of every failed restore: a wrong passphrase and a damaged file are not told apart (the
 * authenticated decryption cannot tell them apart either), and nothing has been written.
 */
export const MESSAGE_RESTAURATION_INVALIDE = 'Phrase secrète incorrecte ou fichier de sauvegarde invalide.';

export const MESSAGE_ECHEC_SAUVEGARDE = 'Échec de la sauvegarde.';

export const PREFIXE_SAUVEGARDE_CREEE = 'Sauvegarde chiffrée AES-256-GCM créée. ';

export function messageRestauration(tables: number, fiches: number): string {
  return `Sauvegarde restaurée : ${tables} module(s), ${fiches} fiche(s).`;
}
