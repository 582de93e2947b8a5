// The symbol drawn as SVG and handed over as a data URL an image element shows directly. The drawing
// holds no text from the encoded content, only module coordinates.

import { estSombre, type MatriceQr } from './matrice';

/** Light modules around the symbol that readers need to find its edges. */
const ZONE_CALME = 4;
const COULEUR_FOND = '#FFFFFF';
const COULEUR_MODULES = '#111318';
const PREFIXE_URL = 'data:image/svg+xml;charset=utf-8,';

/** The SVG document: a white background and one path with a unit square per dark module. */
export function svgQr(matrice: MatriceQr, taillePx: number): string {
  const cote = matrice.taille + 2 * ZONE_CALME;
  const carres: string[] = [];
  for (let ligne = 0; ligne < matrice.taille; ligne++) {
    for (let colonne = 0; colonne < matrice.taille; colonne++) {
      if (estSombre(matrice, ligne, colonne)) carres.push(`M${colonne + ZONE_CALME},${ligne + ZONE_CALME}h1v1h-1z`);
    }
  }
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" width="${taillePx}" height="${taillePx}" viewBox="0 0 ${cote} ${cote}">` +
    `<rect width="100%" height="100%" fill="${COULEUR_FOND}"/>` +
    `<path d="${carres.join('')}" fill="${COULEUR_MODULES}"/>` +
    `</svg>`
  );
}

/** "<", "#" and the rest escaped as a URI component: "#" unescaped would end the URL at a fragment. */
export function urlDonneesSvg(svg: string): string {
  return PREFIXE_URL + encodeURIComponent(svg);
}
