// Saving a file the interface produced (PDF, CSV, backup, sync package): under the user's Documents folder
// through the native host, or as a browser download when the page runs in a plain browser.
import { plateforme } from './choixPlateforme';
import type { ResultatFichier } from './plateforme';

export type { ResultatFichier };

/**
 * Saves `contenuBase64` (standard Base64) as `nomFichier`. With the host the file lands under the Documents
 * folder and opens afterwards when `ouvrirApres`; a host failure is final (no download is attempted, so the
 * user never gets a file somewhere other than where the message says).
 */
export function enregistrerFichier(nomFichier: string, typeMedia: string, contenuBase64: string, ouvrirApres = false): Promise<ResultatFichier> {
  return plateforme().enregistrerFichier(nomFichier, typeMedia, contenuBase64, ouvrirApres);
}
