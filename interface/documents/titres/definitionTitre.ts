// The PDF definition of a training title: one A4 portrait page issued in the maker's name (the
// organisation profile plays no part), set in the documents' font and palette. Plain data, like every
// definition, so that it can travel to the rendering worker: the footer is a fixed node (a title is one
// page) and the summary table names a grid registered with the engine.

import { GRILLE_UNIFORME_PDF } from '../pdf/grilleTableauPdf';
import { PALETTE_DOCUMENT as C } from '../pdf/palette';
import { couperMotsTropLongs as coupe } from '../pdf/textePdf';
import { FAMILLE_POLICE_PAR_DEFAUT } from '../pdf/policesPdf';
import type { DefinitionPdf, NoeudPdf } from '../pdf/typesPdf';
import { PRODUIT } from '../../definitions';
import { IDENTITE_EDITEUR as E } from './identiteEditeur';
import { declarationPdf, enteteTitre, lieuEtDateTitre, lignesRecapitulatif, piedDePageTitre } from './textesTitre';
import type { ImagesEditeur, TitreFormation } from './types';

/** What the engine is given for a title: a table document's definition with a fixed footer node. */
export type DefinitionTitrePdf = Omit<DefinitionPdf, 'piedDePage' | 'pageOrientation'> & { pageOrientation: 'portrait'; footer: NoeudPdf };

/** Left, top, right, bottom. */
export const MARGES_TITRE_PDF: [number, number, number, number] = [36, 32, 36, 40];
/** A4 width (595 pt) less the side margins, rounded down as the drawings use it. */
export const LARGEUR_UTILE_TITRE = 523;

const GRIS_TEXTE = C.texteGris;

/**
 * The learner's name is set at 20 pt; a name longer than a line at that size is set smaller, never under
 * 10 pt, so that a title always stays one page (its footer says Page 1 / 1).
 */
export function taillePoliceApprenant(apprenant: string): number {
  const longueur = [...apprenant].length;
  return longueur <= 40 ? 20 : Math.max(10, Math.floor((20 * 40) / longueur));
}

function barreCouleurs(): NoeudPdf {
  return {
    canvas: [
      { type: 'rect', x: 0, y: 0, w: 390, h: 8, color: C.marine },
      { type: 'rect', x: 390, y: 0, w: 133, h: 8, color: C.or },
    ],
    margin: [0, 0, 0, 16],
  };
}

function enTete(titre: TitreFormation, logo: string): NoeudPdf {
  return {
    columns: [
      {
        width: '*',
        stack: [
          { text: E.motMarque, bold: true, fontSize: 16, color: C.marine },
          { text: E.slogan, italics: true, fontSize: 8.5, color: GRIS_TEXTE },
          { text: 'WhatsApp officiel : ' + E.whatsapp, fontSize: 8.5, color: C.ardoise, margin: [0, 3, 0, 0] },
        ],
      },
      { width: 130, image: logo, fit: [120, 60], alignment: 'center' },
      {
        width: '*',
        alignment: 'right',
        stack: [
          { text: 'Réf. : ' + titre.reference, bold: true, fontSize: 9 },
          { text: 'Réussite : ' + titre.dateReussite, fontSize: 8.5, color: C.ardoise },
          { text: 'Délivré le : ' + titre.dateDelivrance, fontSize: 8.5, color: C.ardoise },
        ],
      },
    ],
    margin: [0, 0, 0, 14],
  };
}

function doubleFilet(): NoeudPdf {
  return {
    canvas: [
      { type: 'line', x1: 0, y1: 0, x2: LARGEUR_UTILE_TITRE, y2: 0, lineWidth: 1.8, lineColor: C.marine },
      { type: 'line', x1: 0, y1: 3, x2: LARGEUR_UTILE_TITRE, y2: 3, lineWidth: 0.9, lineColor: C.or },
    ],
    margin: [0, 0, 0, 26],
  };
}

function recapitulatif(titre: TitreFormation): NoeudPdf {
  return {
    table: {
      widths: ['*', '*'],
      body: lignesRecapitulatif(titre).map(([libelle, valeur]) => [{ text: libelle, bold: true, fillColor: C.zebre }, { text: coupe(valeur) }]),
    },
    layout: GRILLE_UNIFORME_PDF,
    traitGrille: { largeur: 0.75, couleur: C.grille },
    paddingCellules: { h: 8, v: 6 },
    margin: [24, 0, 24, 28],
  };
}

function blocSignature(titre: TitreFormation, images: ImagesEditeur): NoeudPdf {
  return {
    columns: [
      { width: '*', text: '' },
      {
        width: 270,
        alignment: 'center',
        stack: [
          { text: lieuEtDateTitre(titre), fontSize: 9, color: GRIS_TEXTE, margin: [0, 0, 0, 4] },
          { text: 'POUR ' + E.motMarque, bold: true, fontSize: 8.5, color: C.marine },
          { text: E.fonctionSignataire, bold: true, fontSize: 12, color: C.texte, margin: [0, 2, 0, 8] },
          {
            columns: [
              { width: '*', image: images.signature, fit: [118, 76], alignment: 'center' },
              { width: '*', image: images.cachet, fit: [94, 94], alignment: 'center' },
            ],
            columnGap: 10,
            margin: [0, 0, 0, 8],
          },
          { canvas: [{ type: 'line', x1: 20, y1: 0, x2: 250, y2: 0, lineWidth: 1.2, lineColor: C.or }], margin: [0, 0, 0, 6] },
          { text: E.nomSignataire, bold: true, fontSize: 11.5, color: C.marine },
        ],
      },
    ],
    unbreakable: true,
  };
}

function piedDePage(titre: TitreFormation): NoeudPdf {
  const { gauche, droite } = piedDePageTitre(titre);
  return {
    columns: [
      { width: '*', text: gauche },
      { width: '*', text: droite, alignment: 'right' },
    ],
    fontSize: 7.5,
    color: C.attenue,
    margin: [36, 8, 36, 14],
  };
}

export function definitionTitrePdf(titre: TitreFormation, images: ImagesEditeur, famille = FAMILLE_POLICE_PAR_DEFAUT): DefinitionTitrePdf {
  return {
    pageSize: 'A4',
    pageOrientation: 'portrait',
    pageMargins: [...MARGES_TITRE_PDF],
    defaultStyle: { font: famille, fontSize: 10, color: C.texte },
    styles: {},
    content: [
      barreCouleurs(),
      enTete(titre, images.logo),
      doubleFilet(),
      { text: enteteTitre(titre.typeTitre), alignment: 'center', bold: true, fontSize: 17, color: C.marine, margin: [0, 0, 0, 14] },
      { text: 'Décerné à', alignment: 'center', fontSize: 11, color: C.attenue, margin: [0, 0, 0, 6] },
      {
        text: coupe(titre.apprenant),
        alignment: 'center',
        bold: true,
        fontSize: taillePoliceApprenant(titre.apprenant),
        color: C.texte,
        margin: [0, 0, 0, 18],
      },
      { text: coupe(declarationPdf(titre)), alignment: 'center', fontSize: 11.5, lineHeight: 1.5, margin: [24, 0, 24, 24] },
      recapitulatif(titre),
      blocSignature(titre, images),
    ],
    footer: piedDePage(titre),
    info: { title: enteteTitre(titre.typeTitre) + ' — ' + titre.reference, creator: PRODUIT.nom, author: E.motMarque },
  };
}
