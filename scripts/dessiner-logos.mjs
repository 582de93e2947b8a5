#!/usr/bin/env node
// Draws the application's logo and favicons from one geometric description: a rounded square with a gold
// rim and a blue face, a white "V" and a gold underline. The SVG files are written from the description; the
// PNG files are rasterised here (signed-distance coverage, so edges are smooth at every size) and written
// with zlib; the ICO wraps PNG images. The desktop icons that an install puts into the icon theme are drawn
// at each of the theme's usual sizes rather than scaled down from the largest, so the small ones stay
// sharp. Run once after changing the drawing, then commit the files:
//   node scripts/dessiner-logos.mjs
import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { encoderPng } from './png.mjs';

const COTE = 512; // the drawing's own units

const couleurs = {
  or: '#E8A808',
  faceHaut: '#2E5BC9',
  faceBas: '#1D3F91',
  trait: '#FFFFFF',
};

/** The drawing: painted in this order, each shape fully inside the square. */
const dessin = {
  bord: { x: 0, y: 0, l: COTE, h: COTE, r: 112 },
  face: { x: 20, y: 20, l: COTE - 40, h: COTE - 40, r: 94 },
  v: {
    points: [
      [150, 138],
      [256, 352],
      [362, 138],
    ],
    epaisseur: 62,
  },
  soulignement: {
    points: [
      [196, 414],
      [316, 414],
    ],
    epaisseur: 26,
  },
};

// ---------------------------------------------------------------- SVG

function cheminPoints(points) {
  return points.map(([x, y], i) => (i === 0 ? 'M' : 'L') + x + ' ' + y).join(' ');
}

function rectangleArrondi({ x, y, l, h, r }, remplissage) {
  return `<rect x="${x}" y="${y}" width="${l}" height="${h}" rx="${r}" fill="${remplissage}"/>`;
}

function trait({ points, epaisseur }, couleur) {
  return `<path d="${cheminPoints(points)}" fill="none" stroke="${couleur}" stroke-width="${epaisseur}"` + ` stroke-linecap="round" stroke-linejoin="round"/>`;
}

/** The plain mark, used as favicon and application icon. */
export function svgFavicon() {
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${COTE} ${COTE}" width="${COTE}" height="${COTE}">` +
    `<title>VELMOR Studio CM Pro</title>` +
    `<defs><linearGradient id="face" x1="0" y1="0" x2="0" y2="1">` +
    `<stop offset="0" stop-color="${couleurs.faceHaut}"/><stop offset="1" stop-color="${couleurs.faceBas}"/>` +
    `</linearGradient></defs>` +
    rectangleArrondi(dessin.bord, couleurs.or) +
    rectangleArrondi(dessin.face, 'url(#face)') +
    trait(dessin.v, couleurs.trait) +
    trait(dessin.soulignement, couleurs.or) +
    `</svg>\n`
  );
}

/** The detailed logo: same mark with a soft sheen on the face and a light shade on the "V". */
export function svgLogoHdr() {
  const { x, y, l, h, r } = dessin.face;
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${COTE} ${COTE}" width="${COTE}" height="${COTE}">` +
    `<title>VELMOR Studio CM Pro</title>` +
    `<defs>` +
    `<linearGradient id="face" x1="0" y1="0" x2="0" y2="1">` +
    `<stop offset="0" stop-color="${couleurs.faceHaut}"/><stop offset="1" stop-color="${couleurs.faceBas}"/>` +
    `</linearGradient>` +
    `<linearGradient id="bord" x1="0" y1="0" x2="1" y2="1">` +
    `<stop offset="0" stop-color="#F5C84A"/><stop offset="1" stop-color="${couleurs.or}"/>` +
    `</linearGradient>` +
    `<linearGradient id="trait" x1="0" y1="0" x2="0" y2="1">` +
    `<stop offset="0" stop-color="#FFFFFF"/><stop offset="1" stop-color="#DCE6FF"/>` +
    `</linearGradient>` +
    `<radialGradient id="reflet" cx="0.3" cy="0.12" r="0.75">` +
    `<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.28"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/>` +
    `</radialGradient>` +
    `</defs>` +
    rectangleArrondi(dessin.bord, 'url(#bord)') +
    rectangleArrondi(dessin.face, 'url(#face)') +
    `<rect x="${x}" y="${y}" width="${l}" height="${h}" rx="${r}" fill="url(#reflet)"/>` +
    trait(dessin.v, 'url(#trait)') +
    trait(dessin.soulignement, couleurs.or) +
    `</svg>\n`
  );
}

// ---------------------------------------------------------------- raster

function rgb(hex) {
  return [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));
}

/** Signed distance to a rounded rectangle (negative inside). */
function distanceRectangle(px, py, { x, y, l, h, r }) {
  const qx = Math.abs(px - (x + l / 2)) - (l / 2 - r);
  const qy = Math.abs(py - (y + h / 2)) - (h / 2 - r);
  const dehors = Math.hypot(Math.max(qx, 0), Math.max(qy, 0));
  return dehors + Math.min(Math.max(qx, qy), 0) - r;
}

function distanceSegment(px, py, [ax, ay], [bx, by]) {
  const dx = bx - ax;
  const dy = by - ay;
  const t = Math.max(0, Math.min(1, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)));
  return Math.hypot(px - (ax + t * dx), py - (ay + t * dy));
}

/** Signed distance to a polyline with round caps and joins. */
function distanceTrait(px, py, { points, epaisseur }) {
  let d = Infinity;
  for (let i = 1; i < points.length; i += 1) d = Math.min(d, distanceSegment(px, py, points[i - 1], points[i]));
  return d - epaisseur / 2;
}

/** RGBA pixels of the mark at `taille` × `taille`, with transparent corners. */
export function rasteriser(taille) {
  const pixels = new Uint8Array(taille * taille * 4);
  const echelle = COTE / taille; // drawing units per pixel
  const or = rgb(couleurs.or);
  const haut = rgb(couleurs.faceHaut);
  const bas = rgb(couleurs.faceBas);
  const blanc = rgb(couleurs.trait);
  const couverture = (d) => Math.max(0, Math.min(1, 0.5 - d / echelle));

  for (let j = 0; j < taille; j += 1) {
    for (let i = 0; i < taille; i += 1) {
      const px = (i + 0.5) * echelle;
      const py = (j + 0.5) * echelle;
      const t = Math.max(0, Math.min(1, (py - dessin.face.y) / dessin.face.h));
      const face = haut.map((c, k) => c + (bas[k] - c) * t);
      const couches = [
        [or, couverture(distanceRectangle(px, py, dessin.bord))],
        [face, couverture(distanceRectangle(px, py, dessin.face))],
        [blanc, couverture(distanceTrait(px, py, dessin.v))],
        [or, couverture(distanceTrait(px, py, dessin.soulignement))],
      ];
      // Straight (non-premultiplied) "over" compositing of the layers, bottom first.
      let a = 0;
      let c = [0, 0, 0];
      for (const [couleur, alpha] of couches) {
        const nouvelA = alpha + a * (1 - alpha);
        if (nouvelA > 0) c = c.map((v, k) => (couleur[k] * alpha + v * a * (1 - alpha)) / nouvelA);
        a = nouvelA;
      }
      const o = (j * taille + i) * 4;
      pixels[o] = Math.round(c[0]);
      pixels[o + 1] = Math.round(c[1]);
      pixels[o + 2] = Math.round(c[2]);
      pixels[o + 3] = Math.round(a * 255);
    }
  }
  return pixels;
}

// ---------------------------------------------------------------- ICO

/** An ICO file holding PNG images (read by Windows and every browser). */
export function encoderIco(images) {
  const entete = Buffer.alloc(6);
  entete.writeUInt16LE(1, 2); // type: icon
  entete.writeUInt16LE(images.length, 4);
  const entrees = [];
  let position = 6 + 16 * images.length;
  for (const { taille, png } of images) {
    const entree = Buffer.alloc(16);
    entree[0] = taille >= 256 ? 0 : taille;
    entree[1] = taille >= 256 ? 0 : taille;
    entree.writeUInt16LE(1, 4); // colour planes
    entree.writeUInt16LE(32, 6); // bits per pixel
    entree.writeUInt32LE(png.length, 8);
    entree.writeUInt32LE(position, 12);
    position += png.length;
    entrees.push(entree);
  }
  return Buffer.concat([entete, ...entrees, ...images.map((image) => image.png)]);
}

// ---------------------------------------------------------------- files

/** The sizes of the application icon in the desktop's icon theme (hicolor/<N>x<N>/apps/). */
export const TAILLES_ICONES_BUREAU = [16, 24, 32, 48, 64, 128, 256, 512];

function png(taille) {
  return encoderPng(rasteriser(taille), taille);
}

/** Every file this script produces, by path from the project root. */
export function fichiersLogos() {
  const favicon = svgFavicon();
  const icone512 = png(512);
  return {
    'public/favicon.svg': favicon,
    'public/favicon.ico': encoderIco([16, 32, 48].map((taille) => ({ taille, png: png(taille) }))),
    'public/favicon-16x16.png': png(16),
    'public/favicon-32x32.png': png(32),
    'public/icon-192.png': png(192),
    'public/icon-256.png': png(256),
    'public/icon-512.png': icone512,
    'medias/logos/favicon.svg': favicon,
    'medias/logos/logo-studio-cm-hdr.svg': svgLogoHdr(),
    'medias/logos/logo-studio-cm-512.png': icone512,
    ...Object.fromEntries(
      TAILLES_ICONES_BUREAU.map((taille) => [`installation/icone-application/${taille}x${taille}.png`, taille === 512 ? icone512 : png(taille)]),
    ),
  };
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
  const racine = join(dirname(fileURLToPath(import.meta.url)), '..');
  for (const [chemin, contenu] of Object.entries(fichiersLogos())) {
    const cible = join(racine, chemin);
    mkdirSync(dirname(cible), { recursive: true });
    writeFileSync(cible, contenu);
    console.log(`${chemin} (${contenu.length} octets)`);
  }
}
