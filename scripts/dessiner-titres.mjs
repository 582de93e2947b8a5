#!/usr/bin/env node
// Draws the maker's three images printed on the training titles and shown on the about screen: the word
// mark, a handwritten-style signature in dark-blue ink and a round stamp. Each is a list of vector shapes
// (rounded rectangles, stroked polylines of varying width, rings, discs, filled polygons) rasterised here
// with signed-distance coverage, so edges are smooth, on a transparent background, and written as PNG
// with zlib. Run once after changing a drawing, then commit the files:
//   node scripts/dessiner-titres.mjs
import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { encoderPng } from './png.mjs';

const couleurs = {
  marine: '#1D3F91',
  marineClair: '#2E5BC9',
  or: '#E8A808',
  blanc: '#FFFFFF',
  encre: '#16286B', // dark-blue ink of the signature
  cachet: '#1F3A8A',
};

// ---------------------------------------------------------------- distances (negative inside)

function distanceSegment(px, py, ax, ay, bx, by) {
  const dx = bx - ax;
  const dy = by - ay;
  const longueur2 = dx * dx + dy * dy;
  const t = longueur2 === 0 ? 0 : Math.max(0, Math.min(1, ((px - ax) * dx + (py - ay) * dy) / longueur2));
  return [Math.hypot(px - (ax + t * dx), py - (ay + t * dy)), t];
}

function distanceRectangle(px, py, { x, y, l, h, r }) {
  const qx = Math.abs(px - (x + l / 2)) - (l / 2 - r);
  const qy = Math.abs(py - (y + h / 2)) - (h / 2 - r);
  return Math.hypot(Math.max(qx, 0), Math.max(qy, 0)) + Math.min(Math.max(qx, qy), 0) - r;
}

/** A polyline with round caps; `epaisseurs` gives the width at each point (a pen's pressure). */
function distanceTrait(px, py, { points, epaisseurs }) {
  let d = Infinity;
  for (let i = 1; i < points.length; i += 1) {
    const [ax, ay] = points[i - 1];
    const [bx, by] = points[i];
    const demi = Math.max(epaisseurs[i - 1], epaisseurs[i]) / 2;
    // A segment too far away to matter is skipped without computing its distance.
    if (px < Math.min(ax, bx) - demi - 2 || px > Math.max(ax, bx) + demi + 2 || py < Math.min(ay, by) - demi - 2 || py > Math.max(ay, by) + demi + 2) continue;
    const [distance, t] = distanceSegment(px, py, ax, ay, bx, by);
    d = Math.min(d, distance - (epaisseurs[i - 1] + (epaisseurs[i] - epaisseurs[i - 1]) * t) / 2);
  }
  return d;
}

function distanceAnneau(px, py, { cx, cy, r, epaisseur }) {
  return Math.abs(Math.hypot(px - cx, py - cy) - r) - epaisseur / 2;
}

function distanceDisque(px, py, { cx, cy, r }) {
  return Math.hypot(px - cx, py - cy) - r;
}

/** A closed polygon, filled (even-odd rule). */
function distancePolygone(px, py, { points }) {
  let d = Infinity;
  let dedans = false;
  for (let i = 0, j = points.length - 1; i < points.length; j = i, i += 1) {
    const [xi, yi] = points[i];
    const [xj, yj] = points[j];
    d = Math.min(d, distanceSegment(px, py, xi, yi, xj, yj)[0]);
    if (yi > py !== yj > py && px < ((xj - xi) * (py - yi)) / (yj - yi) + xi) dedans = !dedans;
  }
  return dedans ? -d : d;
}

const DISTANCES = {
  rectangle: distanceRectangle,
  trait: distanceTrait,
  anneau: distanceAnneau,
  disque: distanceDisque,
  polygone: distancePolygone,
};

// ---------------------------------------------------------------- shapes

/** A stroked polyline of constant width. */
const trait = (points, epaisseur, couleur, opacite = 1) => ({ type: 'trait', points, epaisseurs: points.map(() => epaisseur), couleur, opacite });

/** Points of a Catmull-Rom curve through `passages`, `pas` points per span. */
function courbe(passages, pas = 24) {
  const points = [];
  for (let i = 0; i < passages.length - 1; i += 1) {
    const p0 = passages[Math.max(0, i - 1)];
    const p1 = passages[i];
    const p2 = passages[i + 1];
    const p3 = passages[Math.min(passages.length - 1, i + 2)];
    for (let k = 0; k < pas; k += 1) {
      const t = k / pas;
      const t2 = t * t;
      const t3 = t2 * t;
      points.push(
        [0, 1].map(
          (c) => 0.5 * (2 * p1[c] + (-p0[c] + p2[c]) * t + (2 * p0[c] - 5 * p1[c] + 4 * p2[c] - p3[c]) * t2 + (-p0[c] + 3 * p1[c] - 3 * p2[c] + p3[c]) * t3),
        ),
      );
    }
  }
  points.push(passages[passages.length - 1]);
  return points;
}

/** An ellipse as a closed polyline. */
function ellipse(cx, cy, rx, ry, nombre = 40) {
  return Array.from({ length: nombre + 1 }, (_, i) => [cx + rx * Math.cos((2 * Math.PI * i) / nombre), cy + ry * Math.sin((2 * Math.PI * i) / nombre)]);
}

/**
 * The letters of VELMOR as strokes in a box `l` wide and `h` high, origin at the top left. Each letter is
 * a list of polylines.
 */
function lettre(caractere, l, h) {
  switch (caractere) {
    case 'V':
      return [
        [
          [0, 0],
          [l / 2, h],
          [l, 0],
        ],
      ];
    case 'E':
      return [
        [
          [l, 0],
          [0, 0],
          [0, h],
          [l, h],
        ],
        [
          [0, h / 2],
          [l * 0.78, h / 2],
        ],
      ];
    case 'L':
      return [
        [
          [0, 0],
          [0, h],
          [l, h],
        ],
      ];
    case 'M':
      return [
        [
          [0, h],
          [0, 0],
          [l / 2, h * 0.62],
          [l, 0],
          [l, h],
        ],
      ];
    case 'O':
      return [ellipse(l / 2, h / 2, l / 2, h / 2)];
    case 'R':
      return [
        [
          [0, h],
          [0, 0],
          [l * 0.62, 0],
          ...courbe(
            [
              [l * 0.62, 0],
              [l * 0.95, h * 0.23],
              [l * 0.62, h * 0.48],
            ],
            8,
          ).slice(1),
          [0, h * 0.48],
        ],
        [
          [l * 0.45, h * 0.48],
          [l, h],
        ],
      ];
    default:
      throw new Error(`Lettre non dessinée : ${caractere}`);
  }
}

/** A word as strokes: letters `l` × `h` with `ecart` between them, starting at (x, y). */
function mot(texte, x, y, l, h, ecart, epaisseur, couleur, opacite = 1) {
  const formes = [];
  [...texte].forEach((caractere, rang) => {
    const gauche = x + rang * (l + ecart);
    for (const ligne of lettre(caractere, l, h))
      formes.push(
        trait(
          ligne.map(([lx, ly]) => [gauche + lx, y + ly]),
          epaisseur,
          couleur,
          opacite,
        ),
      );
  });
  return formes;
}

/** A five-pointed star centred on (cx, cy). */
function etoile(cx, cy, r, couleur, opacite = 1) {
  const points = Array.from({ length: 10 }, (_, i) => {
    const angle = -Math.PI / 2 + (i * Math.PI) / 5;
    const rayon = i % 2 === 0 ? r : r * 0.42;
    return [cx + rayon * Math.cos(angle), cy + rayon * Math.sin(angle)];
  });
  return { type: 'polygone', points, couleur, opacite };
}

// ---------------------------------------------------------------- the three drawings

/** Word mark, 292 × 147: the rounded-square emblem with its "V", the word VELMOR and a gold underline. */
export function dessinMotMarque() {
  return {
    largeur: 292,
    hauteur: 147,
    formes: [
      { type: 'rectangle', x: 6, y: 27, l: 92, h: 92, r: 20, couleur: couleurs.or },
      { type: 'rectangle', x: 10, y: 31, l: 84, h: 84, r: 17, couleur: couleurs.marine },
      trait(
        [
          [30, 48],
          [52, 92],
          [74, 48],
        ],
        12,
        couleurs.blanc,
      ),
      trait(
        [
          [41, 104],
          [63, 104],
        ],
        5,
        couleurs.or,
      ),
      ...mot('VELMOR', 114, 50, 22, 42, 7, 6.5, couleurs.marine),
      trait(
        [
          [114, 110],
          [283, 110],
        ],
        4,
        couleurs.or,
      ),
    ],
  };
}

/** Signature, 460 × 356: a capital loop, a run of cursive loops and an underlining flourish. */
export function dessinSignature() {
  // The run of loops is a prolate cycloid: it loops wherever its radius exceeds its rolling step.
  const boucles = [];
  for (let k = 0; k <= 360; k += 1) {
    const t = (k / 360) * 6.2 * Math.PI;
    const ampleur = 30 - 8 * (k / 360);
    boucles.push([150 + 11 * t - 24 * Math.sin(t), 184 - ampleur * Math.cos(t) - 40 * (k / 360)]);
  }
  const capitale = courbe(
    [
      [64, 236],
      [92, 150],
      [120, 70],
      [140, 60],
      [134, 110],
      [104, 190],
      [96, 226],
      [120, 214],
      [150, 178],
    ],
    20,
  );
  const paraphe = courbe(
    [
      [46, 288],
      [140, 266],
      [260, 258],
      [370, 250],
      [424, 236],
      [380, 232],
      [300, 270],
    ],
    24,
  );
  const epaisseurs = (points, min, max) => points.map((_, i) => min + (max - min) * Math.pow(Math.sin((Math.PI * i) / Math.max(1, points.length - 1)), 0.8));
  return {
    largeur: 460,
    hauteur: 356,
    formes: [
      { type: 'trait', points: capitale, epaisseurs: epaisseurs(capitale, 3, 8.5), couleur: couleurs.encre, opacite: 0.96 },
      {
        type: 'trait',
        points: boucles,
        epaisseurs: boucles.map((_, i) => 4.2 + 2.6 * Math.abs(Math.sin((i / 360) * 6.2 * Math.PI * 0.5))),
        couleur: couleurs.encre,
        opacite: 0.96,
      },
      { type: 'trait', points: paraphe, epaisseurs: epaisseurs(paraphe, 2.5, 7), couleur: couleurs.encre, opacite: 0.96 },
      { type: 'disque', cx: 402, cy: 160, r: 5.5, couleur: couleurs.encre, opacite: 0.96 },
    ],
  };
}

/** Round stamp, 440 × 442: two rings with a crown of dots, VELMOR between two rules, two stars. */
export function dessinCachet() {
  const cx = 220;
  const cy = 221;
  const encre = 0.82; // a stamp's ink lets the paper through
  const points = Array.from({ length: 36 }, (_, i) => {
    const angle = (2 * Math.PI * i) / 36;
    return { type: 'disque', cx: cx + 192.5 * Math.cos(angle), cy: cy + 192.5 * Math.sin(angle), r: 4, couleur: couleurs.cachet, opacite: encre };
  });
  return {
    largeur: 440,
    hauteur: 442,
    formes: [
      { type: 'anneau', cx, cy, r: 208, epaisseur: 11, couleur: couleurs.cachet, opacite: encre },
      ...points,
      { type: 'anneau', cx, cy, r: 178, epaisseur: 4, couleur: couleurs.cachet, opacite: encre },
      { type: 'anneau', cx, cy, r: 134, epaisseur: 3, couleur: couleurs.cachet, opacite: encre },
      trait(
        [
          [100, 183],
          [340, 183],
        ],
        3,
        couleurs.cachet,
        encre,
      ),
      trait(
        [
          [100, 259],
          [340, 259],
        ],
        3,
        couleurs.cachet,
        encre,
      ),
      ...mot('VELMOR', 117, 201, 28, 40, 8, 6.5, couleurs.cachet, encre),
      etoile(cx, 140, 22, couleurs.cachet, encre),
      etoile(cx, 302, 22, couleurs.cachet, encre),
    ],
  };
}

// ---------------------------------------------------------------- raster

function rgb(hex) {
  return [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));
}

/** RGBA pixels of a drawing, transparent where no shape covers. */
export function rasteriser({ largeur, hauteur, formes }) {
  const pixels = new Uint8Array(largeur * hauteur * 4);
  const preparees = formes.map((forme) => ({ forme, distance: DISTANCES[forme.type], couleur: rgb(forme.couleur), opacite: forme.opacite ?? 1 }));
  for (let j = 0; j < hauteur; j += 1) {
    for (let i = 0; i < largeur; i += 1) {
      const px = i + 0.5;
      const py = j + 0.5;
      // Straight (non-premultiplied) "over" compositing of the shapes, first one at the bottom.
      let a = 0;
      let c = [0, 0, 0];
      for (const { forme, distance, couleur, opacite } of preparees) {
        const alpha = opacite * Math.max(0, Math.min(1, 0.5 - distance(px, py, forme)));
        if (alpha === 0) continue;
        const nouvelA = alpha + a * (1 - alpha);
        c = c.map((v, k) => (couleur[k] * alpha + v * a * (1 - alpha)) / nouvelA);
        a = nouvelA;
      }
      const o = (j * largeur + i) * 4;
      pixels[o] = Math.round(c[0]);
      pixels[o + 1] = Math.round(c[1]);
      pixels[o + 2] = Math.round(c[2]);
      pixels[o + 3] = Math.round(a * 255);
    }
  }
  return pixels;
}

// ---------------------------------------------------------------- files

const png = (dessin) => encoderPng(rasteriser(dessin), dessin.largeur, dessin.hauteur);

/** Every file this script produces, by path from the project root. */
export function fichiersTitres() {
  return {
    'medias/titres/logo-velmor.png': png(dessinMotMarque()),
    'medias/titres/signature-velmor.png': png(dessinSignature()),
    'medias/titres/cachet-velmor.png': png(dessinCachet()),
  };
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
  const racine = join(dirname(fileURLToPath(import.meta.url)), '..');
  for (const [chemin, contenu] of Object.entries(fichiersTitres())) {
    const cible = join(racine, chemin);
    mkdirSync(dirname(cible), { recursive: true });
    writeFileSync(cible, contenu);
    console.log(`${chemin} (${contenu.length} octets)`);
  }
}
