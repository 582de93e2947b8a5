// Writes small true-colour PNG files (8-bit RGB, not interlaced) for the profile's images in the backup
// scenario and benchmark: a logo the settings screen accepts and the PDF engine embeds. Random pixels do
// not compress, so a picture of a chosen size on disk is easy to make.

import { randomBytes } from 'node:crypto';
import { deflateSync } from 'node:zlib';

const TABLE_CRC = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(octets: Buffer): number {
  let c = 0xffffffff;
  for (const octet of octets) c = TABLE_CRC[(c ^ octet) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function morceau(type: string, contenu: Buffer): Buffer {
  const entete = Buffer.alloc(8);
  entete.writeUInt32BE(contenu.length, 0);
  entete.write(type, 4, 'latin1');
  const fin = Buffer.alloc(4);
  fin.writeUInt32BE(crc32(Buffer.concat([entete.subarray(4), contenu])), 0);
  return Buffer.concat([entete, contenu, fin]);
}

/** A PNG of `largeur` × `hauteur` whose pixel (x, y) has the colour `couleur(x, y)` ([r, g, b], 0..255). */
export function ecrirePng(largeur: number, hauteur: number, couleur: (x: number, y: number) => readonly [number, number, number]): Buffer {
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(largeur, 0);
  ihdr.writeUInt32BE(hauteur, 4);
  ihdr.set([8, 2, 0, 0, 0], 8); // 8 bits, RGB, deflate, adaptive filters, not interlaced
  const brut = Buffer.alloc(hauteur * (1 + largeur * 3));
  for (let y = 0; y < hauteur; y++) {
    const debut = y * (1 + largeur * 3); // filter byte 0: the row as is
    for (let x = 0; x < largeur; x++) brut.set(couleur(x, y), debut + 1 + x * 3);
  }
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    morceau('IHDR', ihdr),
    morceau('IDAT', deflateSync(brut)),
    morceau('IEND', Buffer.alloc(0)),
  ]);
}

/** A PNG of about `octets` bytes of random pixels: a photo-like logo, which does not compress. */
export function logoPng(octets = 1024 * 1024): Buffer {
  const cote = Math.ceil(Math.sqrt(octets / 3));
  const bruit = randomBytes(cote * cote * 3);
  return ecrirePng(cote, cote, (x, y) => {
    const i = (y * cote + x) * 3;
    return [bruit[i], bruit[i + 1], bruit[i + 2]];
  });
}
