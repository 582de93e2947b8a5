// Saving a file the interface produced (PDF, CSV, backup, sync package): under the user's Documents folder
// through the native host, or as a browser download when the page runs in a plain browser.
import { base64VersOctets } from './base64';
import { appelerHote, hotePresent } from './hote';
import { nomPlateforme } from './plateforme';
import { signalerEchec } from './texteEchec';
import { NOM_PRODUIT } from './parametres';

/** Outcome of a save, shown by the caller. */
export interface ResultatFichier {
  ok: boolean;
  message: string;
  /** Full path written by the host, or the file name of a browser download. */
  chemin?: string;
}

/** How long the browser keeps the download's object address alive after the click. */
export const DELAI_LIBERATION_TELECHARGEMENT_MS = 1500;

/**
 * The folder name under Documents: the product name without accents and without any character other than
 * an ASCII letter, digit, space, "_" or "-"; "VELMOR" if nothing is left.
 */
export function nomDossierApplication(nomProduit: string = NOM_PRODUIT): string {
  const nom = nomProduit
    .normalize('NFD')
    .replace(/\p{M}/gu, '')
    .replace(/[^A-Za-z0-9 _-]/g, '')
    .trim();
  return nom || 'VELMOR';
}

/**
 * Saves `contenuBase64` (standard Base64) as `nomFichier`. With the host the file lands under the Documents
 * folder and opens afterwards when `ouvrirApres`; a host failure is final (no download is attempted, so the
 * user never gets a file somewhere other than where the message says).
 */
export async function enregistrerFichier(
  nomFichier: string,
  typeMedia: string,
  contenuBase64: string,
  ouvrirApres = false,
): Promise<ResultatFichier> {
  if (hotePresent()) {
    const reponse = await appelerHote('enregistrer_fichier_local', {
      dossierApp: nomDossierApplication(),
      nomFichier,
      contenuBase64,
      ouvrirApres,
    });
    if (!reponse.ok) return { ok: false, message: `Échec d'enregistrement ${nomPlateforme()} : ` + reponse.erreur };
    const chemin = reponse.valeur ?? '';
    return { ok: true, chemin, message: 'Fichier enregistré dans : ' + chemin };
  }
  return telechargerDansNavigateur(nomFichier, typeMedia, contenuBase64);
}

function telechargerDansNavigateur(nomFichier: string, typeMedia: string, contenuBase64: string): ResultatFichier {
  try {
    const octets = base64VersOctets(contenuBase64);
    const adresse = URL.createObjectURL(new Blob([octets], { type: typeMedia }));
    try {
      const lien = document.createElement('a');
      lien.href = adresse;
      lien.download = nomFichier;
      lien.rel = 'noopener';
      lien.style.display = 'none';
      document.body.appendChild(lien);
      try {
        lien.click();
      } finally {
        lien.remove();
      }
    } finally {
      // Released a little later: the browser reads the blob after the click returns.
      setTimeout(() => URL.revokeObjectURL(adresse), DELAI_LIBERATION_TELECHARGEMENT_MS);
    }
    return { ok: true, chemin: nomFichier, message: 'Fichier « ' + nomFichier + ' » téléchargé.' };
  } catch (raison) {
    return { ok: false, message: 'Échec du téléchargement : ' + signalerEchec('Téléchargement', raison) };
  }
}
