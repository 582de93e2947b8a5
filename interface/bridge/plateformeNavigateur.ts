// A plain browser's platform (a collaborator's device, a preview of the page): files become downloads,
// links open in a new window, and host commands have nobody to answer them.

import type { CommandeHote, ResultatHote } from '../definitions';
import { base64VersOctets } from './base64';
import type { ReponseHote } from './hote';
import type { Plateforme, ResultatFichier, ResultatOuverture } from './plateforme';
import { signalerEchec } from './texteEchec';

/** How long the browser keeps the download's object address alive after the click. */
export const DELAI_LIBERATION_TELECHARGEMENT_MS = 1500;

const FENETRE_BLOQUEE = 'le navigateur a bloqué la nouvelle fenêtre.';

async function appeler<C extends CommandeHote>(): Promise<ReponseHote<ResultatHote<C>>> {
  return { ok: false, erreur: 'Hôte natif indisponible' };
}

async function enregistrerFichier(nomFichier: string, typeMedia: string, contenuBase64: string): Promise<ResultatFichier> {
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

async function ouvrirLienExterne(url: string): Promise<ResultatOuverture> {
  try {
    // Without opener or referrer, the page gets no handle on the window; whether a pop-up blocker
    // stopped it silently therefore cannot be known here.
    window.open(url, '_blank', 'noopener,noreferrer');
  } catch {
    return { ok: false, erreur: FENETRE_BLOQUEE };
  }
  return { ok: true };
}

export const plateformeNavigateur: Plateforme = { avecHote: false, appeler, enregistrerFichier, ouvrirLienExterne };
