// The logo, signature and stamp images of the profile: a chosen file becomes a data URL only when its
// bytes are really a PNG, JPEG or WebP image of reasonable size. The profile travels in every backup,
// every LAN snapshot and every PDF, so a 50 MB photo would weigh on all of them; and the picker's filter
// and the file's declared type are only hints (any file can be renamed), hence the check of the first bytes.

import { MESSAGES_PROFIL } from './textes';

/** 2 MiB: far above a logo or a scanned signature, far below what would bloat backups and documents. */
export const TAILLE_MAX_IMAGE = 2 * 1024 * 1024;

/** What the pickers offer; the bytes decide in the end. */
export const TYPES_IMAGES_ACCEPTES = 'image/png,image/jpeg,image/webp';

export type TypeImage = 'image/png' | 'image/jpeg' | 'image/webp';

const SIGNATURE_PNG = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
const SIGNATURE_JPEG = [0xff, 0xd8, 0xff];
const RIFF = [0x52, 0x49, 0x46, 0x46];
const WEBP = [0x57, 0x45, 0x42, 0x50];

const commencePar = (octets: Uint8Array, attendus: readonly number[], decalage = 0) =>
  octets.length >= decalage + attendus.length && attendus.every((octet, i) => octets[decalage + i] === octet);

/** The image type the bytes start with, or null for anything else. */
export function typeImage(octets: Uint8Array): TypeImage | null {
  if (commencePar(octets, SIGNATURE_PNG)) return 'image/png';
  if (commencePar(octets, SIGNATURE_JPEG)) return 'image/jpeg';
  if (commencePar(octets, RIFF) && commencePar(octets, WEBP, 8)) return 'image/webp';
  return null;
}

/** Base64 of the bytes, by slices so that a large image never overflows the argument list. */
function base64(octets: Uint8Array): string {
  const TRANCHE = 0x8000;
  let binaire = '';
  for (let debut = 0; debut < octets.length; debut += TRANCHE) {
    binaire += String.fromCharCode(...octets.subarray(debut, debut + TRANCHE));
  }
  return btoa(binaire);
}

export type ResultatImage = { ok: true; dataUrl: string } | { ok: false; message: string };

/**
 * Reads a chosen file as a data URL whose type is the one its bytes show. Too large or not an image:
 * refused with the message to show; unreadable: the message of an unreadable file.
 */
export async function lireImageProfil(fichier: Blob): Promise<ResultatImage> {
  // Refused before reading: a huge file is never loaded into memory.
  if (fichier.size > TAILLE_MAX_IMAGE) return { ok: false, message: MESSAGES_PROFIL.imageRefusee };
  let octets: Uint8Array;
  try {
    octets = new Uint8Array(await fichier.arrayBuffer());
  } catch {
    return { ok: false, message: MESSAGES_PROFIL.imageIllisible };
  }
  const type = typeImage(octets);
  if (!type || octets.length > TAILLE_MAX_IMAGE) return { ok: false, message: MESSAGES_PROFIL.imageRefusee };
  return { ok: true, dataUrl: `data:${type};base64,${base64(octets)}` };
}
