// The top of every table document: colour bar, letterhead (organisation, logo, mentions with reference
// and date), double rule and title.

import { PALETTE_DOCUMENT as P } from './palette';
import type { NoeudPdf } from './typesPdf';
import type { Structure } from '../../core';

/** Width of the logo column between the two text columns of the letterhead. */
export const LARGEUR_COLONNE_LOGO = 108;
const ECART_COLONNES = 10;

/** Navy over about three quarters of the width, gold over the rest. */
export function barreCouleurs(largeur: number): NoeudPdf {
  const marine = Math.round(0.74 * largeur);
  return {
    canvas: [
      { type: 'rect', x: 0, y: 0, w: marine, h: 5, color: P.marine },
      { type: 'rect', x: marine, y: 0, w: largeur - marine, h: 5, color: P.or },
    ],
    margin: [0, 0, 0, 10],
  };
}

/** Non-empty lines of a text that may hold several, in order. */
export function lignesNonVides(lignes: readonly unknown[]): string[] {
  return lignes.filter((ligne): ligne is string => typeof ligne === 'string' && ligne.trim() !== '').map((ligne) => ligne.trim());
}

export function lignesMentions(structure: Structure, reference: string | undefined, dateDocument: string): string[] {
  return lignesNonVides([
    ...String(structure.mentionsDroite ?? '').split(/\r\n|\r|\n/),
    reference ? 'Réf. : ' + reference : '',
    dateDocument ? 'Date : ' + dateDocument : '',
  ]);
}

export function enTete(structure: Structure, logo: string | undefined, reference: string | undefined, dateDocument: string, largeur: number): NoeudPdf {
  const laterale = (largeur - LARGEUR_COLONNE_LOGO - 2 * ECART_COLONNES) / 2;
  const organisme = lignesNonVides([structure.nomOrganisme, ...(Array.isArray(structure.niveaux) ? structure.niveaux : [])]);
  return {
    columns: [
      {
        width: laterale,
        stack: organisme.map((ligne) => ({ text: ligne, fontSize: 9.5, bold: true, color: P.marine })),
      },
      logo ? { width: LARGEUR_COLONNE_LOGO, image: logo, fit: [96, 54], alignment: 'center' } : { width: LARGEUR_COLONNE_LOGO, text: '' },
      {
        width: laterale,
        stack: lignesMentions(structure, reference, dateDocument).map((ligne) => ({ text: ligne, fontSize: 8.5, color: P.ardoise, alignment: 'right' })),
      },
    ],
    columnGap: ECART_COLONNES,
    margin: [0, 0, 0, 10],
  };
}

/** A navy rule, 3 points of white, a thinner gold rule. */
export function doubleFilet(largeur: number): NoeudPdf {
  const yMarine = 0.75;
  const yOr = 1.5 + 3 + 0.4;
  return {
    canvas: [
      { type: 'line', x1: 0, y1: yMarine, x2: largeur, y2: yMarine, lineWidth: 1.5, lineColor: P.marine },
      { type: 'line', x1: 0, y1: yOr, x2: largeur, y2: yOr, lineWidth: 0.8, lineColor: P.or },
    ],
    margin: [0, 0, 0, 14],
  };
}

export function titreDocument(titre: string): NoeudPdf {
  return { text: titre.toLocaleUpperCase('fr-FR'), style: 'titre', alignment: 'center', margin: [0, 0, 0, 12] };
}
