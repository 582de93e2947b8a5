// Reads the PNG pictures the WebDriver takes (8-bit RGB or RGBA, not interlaced) into pixels, so that a
// scenario can check what was really drawn.

import { inflateSync } from 'node:zlib';

export interface Image {
  largeur: number;
  hauteur: number;
  /** Luminance of each pixel, 0 (black) to 255 (white), row after row. */
  luminance: Uint8Array;
}

function paeth(a: number, b: number, c: number): number {
  const p = a + b - c;
  const pa = Math.abs(p - a);
  const pb = Math.abs(p - b);
  const pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

export function lirePng(octets: Buffer): Image {
  let position = 8;
  let largeur = 0;
  let hauteur = 0;
  let canaux = 0;
  const donnees: Buffer[] = [];
  while (position < octets.length) {
    const longueur = octets.readUInt32BE(position);
    const type = octets.toString('latin1', position + 4, position + 8);
    const contenu = octets.subarray(position + 8, position + 8 + longueur);
    if (type === 'IHDR') {
      largeur = contenu.readUInt32BE(0);
      hauteur = contenu.readUInt32BE(4);
      const [profondeur, couleur, , , entrelace] = [contenu[8], contenu[9], contenu[10], contenu[11], contenu[12]];
      if (profondeur !== 8 || (couleur !== 2 && couleur !== 6) || entrelace !== 0) throw new Error('PNG non pris en charge');
      canaux = couleur === 6 ? 4 : 3;
    } else if (type === 'IDAT') {
      donnees.push(contenu);
    }
    position += 12 + longueur;
  }
  const brut = inflateSync(Buffer.concat(donnees));
  const ligne = largeur * canaux;
  const pixels = new Uint8Array(hauteur * ligne);
  for (let y = 0; y < hauteur; y++) {
    const filtre = brut[y * (ligne + 1)];
    for (let x = 0; x < ligne; x++) {
      const valeur = brut[y * (ligne + 1) + 1 + x];
      const a = x >= canaux ? pixels[y * ligne + x - canaux] : 0;
      const b = y > 0 ? pixels[(y - 1) * ligne + x] : 0;
      const c = x >= canaux && y > 0 ? pixels[(y - 1) * ligne + x - canaux] : 0;
      const predit = [0, a, b, (a + b) >> 1, paeth(a, b, c)][filtre];
      pixels[y * ligne + x] = (valeur + predit) & 0xff;
    }
  }
  const luminance = new Uint8Array(largeur * hauteur);
  for (let i = 0; i < largeur * hauteur; i++) {
    const [r, g, b] = [pixels[i * canaux], pixels[i * canaux + 1], pixels[i * canaux + 2]];
    luminance[i] = Math.round(0.2126 * r + 0.7152 * g + 0.0722 * b);
  }
  return { largeur, hauteur, luminance };
}

/**
 * The first and last rows holding ink inside the box (x0, y0)–(x1, y1): pixels whose luminance differs
 * from the box's background (its most frequent luminance) by more than `seuil`. Null when there is none.
 */
export function rangeesEncrees(image: Image, boite: { x0: number; y0: number; x1: number; y1: number }, seuil = 40): { haut: number; bas: number } | null {
  const frequences = new Map<number, number>();
  for (let y = boite.y0; y < boite.y1; y++) {
    for (let x = boite.x0; x < boite.x1; x++) {
      const l = image.luminance[y * image.largeur + x];
      frequences.set(l, (frequences.get(l) ?? 0) + 1);
    }
  }
  const fond = [...frequences.entries()].sort((p, q) => q[1] - p[1])[0]?.[0] ?? 255;
  let haut = -1;
  let bas = -1;
  for (let y = boite.y0; y < boite.y1; y++) {
    for (let x = boite.x0; x < boite.x1; x++) {
      if (Math.abs(image.luminance[y * image.largeur + x] - fond) > seuil) {
        if (haut < 0) haut = y;
        bas = y;
        break;
      }
    }
  }
  return haut < 0 ? null : { haut, bas };
}
