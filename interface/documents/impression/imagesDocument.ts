// The profile's images (logo, signature, stamp) as documents may show them. They come from the settings
// screen, a backup or a LAN snapshot, so they are checked before they reach a page: only a PNG, JPEG or
// WebP data URL in well-formed Base64 passes, which also means an image field can never carry markup or an
// address into the printed page.

import type { Structure } from '../../core';

/** Past this, the image is left out rather than copied into every page that shows it (about 7.5 MB). */
export const TAILLE_MAX_DATA_URL = 10_000_000;

const DATA_URL_IMAGE = /^data:image\/(?:png|jpeg|webp);base64,(?:[A-Za-z0-9+/]{4})*(?:[A-Za-z0-9+/]{2}==|[A-Za-z0-9+/]{3}=)?$/;

/** The data URL when it is a usable image, else undefined. */
export function imageUtilisable(valeur: unknown): string | undefined {
  if (typeof valeur !== 'string' || valeur.length > TAILLE_MAX_DATA_URL) return undefined;
  return DATA_URL_IMAGE.test(valeur) ? valeur : undefined;
}

export interface ImagesDocument {
  logo?: string;
  signature?: string;
  cachet?: string;
}

/** The images a document shows: each one only when its switch is on and its data is a usable image. */
export function imagesDocument(structure: Structure): ImagesDocument {
  return {
    logo: structure.afficherLogo ? imageUtilisable(structure.logoDataUrl) : undefined,
    signature: structure.apposerSignature ? imageUtilisable(structure.signatureDataUrl) : undefined,
    cachet: structure.apposerCachet ? imageUtilisable(structure.cachetDataUrl) : undefined,
  };
}
