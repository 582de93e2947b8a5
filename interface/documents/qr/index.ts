// QR code encoder (QR Code Model 2, reduced profile: byte mode, level L, versions 1 to 8, mask 0), used to
// show the invitation link of a collaborator so that a phone on the same Wi-Fi can scan it.

import { motsFinaux } from './blocs';
import { motsDonnees } from './fluxBits';
import { matriceFonctions, type MatriceQr } from './matrice';
import { octetsTexte } from './octetsTexte';
import { placerDonnees } from './placement';
import { svgQr, urlDonneesSvg } from './svg';
import { versionPourOctets } from './versions';

export type { MatriceQr } from './matrice';

const TAILLE_PX_PAR_DEFAUT = 220;

/**
 * The symbol of a text as a grid of modules. A text over 192 UTF-8 bytes is cut to its longest start that
 * fits without splitting a character.
 */
export function matriceQr(texte: string): MatriceQr {
  const octets = octetsTexte(texte);
  const version = versionPourOctets(octets.length);
  return placerDonnees(matriceFonctions(version), motsFinaux(motsDonnees(octets, version), version));
}

/**
 * The QR code of the text as an SVG data URL, drawn `taillePx` pixels wide and high. A size that is not a
 * positive finite number gives the default size rather than a drawing with no dimensions.
 */
export function encoderQrSvg(texte: string, taillePx = TAILLE_PX_PAR_DEFAUT): string {
  const taille = Number.isFinite(taillePx) && taillePx > 0 ? taillePx : TAILLE_PX_PAR_DEFAUT;
  return urlDonneesSvg(svgQr(matriceQr(texte), taille));
}
