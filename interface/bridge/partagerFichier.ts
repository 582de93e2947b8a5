// The share action of the A4 preview: the file is saved (never opened) and the user shares it from there.
import { enregistrerFichier, type ResultatFichier } from './enregistrerFichier';

/**
 * Saves the file for sharing. `_titre` is the share sheet's title for hosts that have one; saving
 * through the desktop host or a browser download has no use for it.
 */
export async function partagerFichier(nomFichier: string, typeMedia: string, contenuBase64: string, _titre: string): Promise<ResultatFichier> {
  const resultat = await enregistrerFichier(nomFichier, typeMedia, contenuBase64, false);
  if (!resultat.ok) return resultat;
  return { ...resultat, message: 'Fichier prêt à partager : ' + (resultat.chemin || nomFichier) };
}
