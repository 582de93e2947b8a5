// The PNG files the drawing scripts write: 8-bit RGBA, no filtering, deflated. Plain JavaScript, so that
// Node runs it as it is.

import { deflateSync } from 'node:zlib';

const tableCrc = new Uint32Array(256).map((_, n) => {
  let c = n;
  for (let k = 0; k < 8; k += 1) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(octets) {
  let c = 0xffffffff;
  for (const o of octets) c = tableCrc[(c ^ o) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function bloc(type, donnees) {
  const entete = Buffer.alloc(8);
  entete.writeUInt32BE(donnees.length, 0);
  entete.write(type, 4, 'ascii');
  const fin = Buffer.alloc(4);
  fin.writeUInt32BE(crc32(Buffer.concat([entete.subarray(4), donnees])), 0);
  return Buffer.concat([entete, donnees, fin]);
}

/** A PNG file (8-bit RGBA, no filtering) of `largeur` × `hauteur` RGBA pixels (square when `hauteur` is left out). */
export function encoderPng(pixels, largeur, hauteur = largeur) {
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(largeur, 0);
  ihdr.writeUInt32BE(hauteur, 4);
  ihdr[8] = 8; // bits per channel
  ihdr[9] = 6; // RGBA
  const pasLigne = largeur * 4 + 1;
  const lignes = Buffer.alloc(hauteur * pasLigne);
  for (let j = 0; j < hauteur; j += 1) {
    lignes[j * pasLigne] = 0; // filter: none
    Buffer.from(pixels.buffer, pixels.byteOffset + j * largeur * 4, largeur * 4).copy(lignes, j * pasLigne + 1);
  }
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    bloc('IHDR', ihdr),
    bloc('IDAT', deflateSync(lignes, { level: 9 })),
    bloc('IEND', Buffer.alloc(0)),
  ]);
}
