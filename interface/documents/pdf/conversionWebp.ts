// WebP images in a PDF. The settings screen accepts WebP (the browser shows it), but the PDF engine only
// embeds PNG and JPEG. Where the page has a DOM, the browser decodes the WebP and a canvas re-encodes it
// as PNG before the document is built; elsewhere, or when that fails, the image is left out and named in
// the message (imagesPdf.ts).

import type { Structure } from '../../core';
import { lireImagePdf, PIXELS_MAX_IMAGE_PDF } from './imagesPdf';

/** A decoding that neither succeeds nor fails must not hold the export: past this the image is left out. */
export const DELAI_CONVERSION_IMAGE_MS = 5000;

/** Turns one WebP data URL into a PNG data URL, or null when it cannot. */
export type ConvertisseurImage = (dataUrl: string) => Promise<string | null>;

/** The browser's own decoder and a canvas; null without a DOM or on any failure. */
export const convertirEnPngParCanevas: ConvertisseurImage = async (dataUrl) => {
  if (typeof document === 'undefined' || typeof Image === 'undefined') return null;
  let minuterie: ReturnType<typeof setTimeout> | undefined;
  try {
    const image = new Image();
    image.src = dataUrl;
    const delai = new Promise<never>((_, rejeter) => {
      minuterie = setTimeout(() => rejeter(new Error('délai dépassé')), DELAI_CONVERSION_IMAGE_MS);
    });
    await Promise.race([image.decode(), delai]);
    const { naturalWidth: largeur, naturalHeight: hauteur } = image;
    if (largeur === 0 || hauteur === 0 || largeur * hauteur > PIXELS_MAX_IMAGE_PDF) return null;
    const canevas = document.createElement('canvas');
    canevas.width = largeur;
    canevas.height = hauteur;
    const contexte = canevas.getContext('2d');
    if (!contexte) return null;
    contexte.drawImage(image, 0, 0);
    return canevas.toDataURL('image/png');
  } catch {
    return null;
  } finally {
    clearTimeout(minuterie);
  }
};

const CHAMPS_IMAGES = [
  ['afficherLogo', 'logoDataUrl'],
  ['apposerSignature', 'signatureDataUrl'],
  ['apposerCachet', 'cachetDataUrl'],
] as const;

/**
 * The profile with each WebP image that a document will show replaced by its PNG conversion. A
 * conversion that fails, or yields something the engine cannot read either, leaves the image as it was,
 * so that the document names it as left out.
 */
export async function convertirImagesWebp(structure: Structure, convertir: ConvertisseurImage = convertirEnPngParCanevas): Promise<Structure> {
  let resultat = structure;
  for (const [interrupteur, champ] of CHAMPS_IMAGES) {
    const donnees = structure[champ];
    if (!structure[interrupteur] || !donnees) continue;
    const lecture = lireImagePdf(donnees);
    if (lecture.ok || lecture.motif !== 'webp') continue;
    const png = await convertir(donnees);
    if (png !== null && lireImagePdf(png).ok) resultat = { ...resultat, [champ]: png };
  }
  return resultat;
}
