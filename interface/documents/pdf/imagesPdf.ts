// The profile's images (logo, signature, stamp) as the PDF engine may embed them. They come from the
// settings screen, a backup or a LAN snapshot: anything the engine could choke on (another format, a
// truncated file, a remote address, a huge photo) is left out here, so that a bad image costs the image,
// never the document, and the user is told which one was dropped.

import type { Structure } from '../../core';

/** Past this many bytes an image is left out: a logo or a stamp never needs it, and every page copies it. */
export const OCTETS_MAX_IMAGE_PDF = 5 * 1024 * 1024;
/** Past this many pixels a PNG is left out: the engine inflates it whole in memory (4 bytes a pixel). */
export const PIXELS_MAX_IMAGE_PDF = 25_000_000;

export type FormatImagePdf = 'png' | 'jpeg';

/** Why an image is left out. */
export type MotifImageIgnoree = 'illisible' | 'webp' | 'trop_lourde';

export type LectureImage = { ok: true; format: FormatImagePdf } | { ok: false; motif: MotifImageIgnoree };

const ENTETE_DATA_URL = /^data:image\/([a-z0-9.+-]+)((?:;[a-z0-9-]+=[^;,]*)*);base64,/i;
const BASE64 = /^(?:[A-Za-z0-9+/]{4})*(?:[A-Za-z0-9+/]{2}==|[A-Za-z0-9+/]{3}=|[A-Za-z0-9+/]{2,3})?$/;
const SIGNATURE_PNG = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];

function decoderBase64(base64: string): Uint8Array | null {
  const compact = base64.replace(/\s+/g, '');
  if (!BASE64.test(compact)) return null;
  try {
    const binaire = atob(compact);
    const octets = new Uint8Array(binaire.length);
    for (let i = 0; i < binaire.length; i++) octets[i] = binaire.charCodeAt(i);
    return octets;
  } catch {
    return null;
  }
}

const u32 = (o: Uint8Array, i: number) => ((o[i] << 24) | (o[i + 1] << 16) | (o[i + 2] << 8) | o[i + 3]) >>> 0;
const u16 = (o: Uint8Array, i: number) => (o[i] << 8) | o[i + 1];

/** Signature, IHDR first with a non-empty size, then whole chunks up to IEND: a cut file fails here. */
function pngComplet(o: Uint8Array): LectureImage {
  if (o.length < 33 || SIGNATURE_PNG.some((octet, i) => o[i] !== octet)) return { ok: false, motif: 'illisible' };
  if (u32(o, 8) !== 13 || String.fromCharCode(o[12], o[13], o[14], o[15]) !== 'IHDR') return { ok: false, motif: 'illisible' };
  const largeur = u32(o, 16);
  const hauteur = u32(o, 20);
  if (largeur === 0 || hauteur === 0) return { ok: false, motif: 'illisible' };
  if (largeur * hauteur > PIXELS_MAX_IMAGE_PDF) return { ok: false, motif: 'trop_lourde' };
  let position = 8;
  while (position + 12 <= o.length) {
    const longueur = u32(o, position);
    const type = String.fromCharCode(o[position + 4], o[position + 5], o[position + 6], o[position + 7]);
    position += 12 + longueur;
    if (position > o.length) break;
    if (type === 'IEND') return { ok: true, format: 'png' };
  }
  return { ok: false, motif: 'illisible' };
}

/** Start of image, a frame header with a non-empty size before the scan, and an end of image marker. */
function jpegComplet(o: Uint8Array): LectureImage {
  if (o.length < 4 || o[0] !== 0xff || o[1] !== 0xd8 || o[2] !== 0xff) return { ok: false, motif: 'illisible' };
  let position = 2;
  let cadreTrouve = false;
  while (position + 4 <= o.length) {
    if (o[position] !== 0xff) return { ok: false, motif: 'illisible' };
    const marqueur = o[position + 1];
    if (marqueur === 0xff) {
      position += 1; // fill byte
      continue;
    }
    if (marqueur === 0xd8 || marqueur === 0x01 || (marqueur >= 0xd0 && marqueur <= 0xd7)) {
      position += 2;
      continue;
    }
    const longueur = u16(o, position + 2);
    if (longueur < 2) return { ok: false, motif: 'illisible' };
    const estCadre = marqueur >= 0xc0 && marqueur <= 0xcf && marqueur !== 0xc4 && marqueur !== 0xc8 && marqueur !== 0xcc;
    if (estCadre) {
      if (position + 9 > o.length) return { ok: false, motif: 'illisible' };
      if (u16(o, position + 5) === 0 || u16(o, position + 7) === 0) return { ok: false, motif: 'illisible' };
      cadreTrouve = true;
    }
    if (marqueur === 0xda) break; // start of scan: compressed data follows up to the end marker
    position += 2 + longueur;
  }
  if (!cadreTrouve) return { ok: false, motif: 'illisible' };
  // The end marker closes the file; a few padding bytes after it are common and harmless.
  const fin = o.subarray(Math.max(0, o.length - 64));
  for (let i = fin.length - 2; i >= 0; i--) {
    if (fin[i] === 0xff && fin[i + 1] === 0xd9) return { ok: true, format: 'jpeg' };
  }
  return { ok: false, motif: 'illisible' };
}

/**
 * Whether a profile image can be embedded: a Base64 data URL whose bytes are a whole PNG or JPEG of
 * reasonable size. The declared media type is not trusted, the bytes decide. WebP is recognised so that
 * the message can name it: the engine cannot embed it (see conversionWebp.ts for the way round).
 */
export function lireImagePdf(valeur: unknown): LectureImage {
  if (typeof valeur !== 'string') return { ok: false, motif: 'illisible' };
  const entete = ENTETE_DATA_URL.exec(valeur);
  if (!entete) return { ok: false, motif: 'illisible' };
  const base64 = valeur.slice(entete[0].length);
  // Four Base64 characters carry three bytes: refuse before decoding what is plainly too big.
  if ((base64.length / 4) * 3 > OCTETS_MAX_IMAGE_PDF + 3) return { ok: false, motif: 'trop_lourde' };
  const octets = decoderBase64(base64);
  if (!octets) return { ok: false, motif: 'illisible' };
  if (octets.length > OCTETS_MAX_IMAGE_PDF) return { ok: false, motif: 'trop_lourde' };
  if (octets[0] === 0x89) return pngComplet(octets);
  if (octets[0] === 0xff) return jpegComplet(octets);
  if (octets.length >= 12 && String.fromCharCode(...octets.subarray(0, 4)) === 'RIFF' && String.fromCharCode(...octets.subarray(8, 12)) === 'WEBP') {
    return { ok: false, motif: 'webp' };
  }
  return { ok: false, motif: 'illisible' };
}

export type RoleImage = 'logo' | 'signature' | 'cachet';

const NOMS_IMAGES: Readonly<Record<RoleImage, string>> = { logo: 'du logo', signature: 'de la signature', cachet: 'du cachet' };
const TEXTES_MOTIFS: Readonly<Record<MotifImageIgnoree, string>> = {
  illisible: 'format illisible',
  webp: 'format WebP non pris en charge dans le PDF',
  trop_lourde: 'image trop lourde',
};

/** " Image du logo ignorée (format illisible)." without the leading blank. */
export function remarqueImageIgnoree(role: RoleImage, motif: MotifImageIgnoree): string {
  return `Image ${NOMS_IMAGES[role]} ignorée (${TEXTES_MOTIFS[motif]}).`;
}

export interface ImagesPdf {
  logo?: string;
  signature?: string;
  cachet?: string;
  /** One sentence per image that was switched on but left out. */
  remarques: string[];
}

/** The images a document embeds: each one only when its switch is on and its data passes the check. */
export function imagesPdf(structure: Structure): ImagesPdf {
  const resultat: ImagesPdf = { remarques: [] };
  const candidates: [RoleImage, boolean, string | undefined][] = [
    ['logo', structure.afficherLogo, structure.logoDataUrl],
    ['signature', structure.apposerSignature, structure.signatureDataUrl],
    ['cachet', structure.apposerCachet, structure.cachetDataUrl],
  ];
  for (const [role, active, donnees] of candidates) {
    // A switch on with no image chosen is not an error: the document simply has no image there.
    if (!active || donnees === undefined || donnees === '') continue;
    const lecture = lireImagePdf(donnees);
    if (lecture.ok) resultat[role] = donnees;
    else resultat.remarques.push(remarqueImageIgnoree(role, lecture.motif));
  }
  return resultat;
}
