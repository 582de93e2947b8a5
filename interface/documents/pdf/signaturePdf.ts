// The signature block at the foot of a signable document, kept whole on one page at the right margin.

import type { Structure } from '../../core';
import { PALETTE_DOCUMENT as P } from './palette';
import type { NoeudPdf } from './typesPdf';

export const LARGEUR_BLOC_SIGNATURE = 240;

/** "Fait à Brazzaville, le 20/11/2026"; a line to fill by hand when the city is not known. */
export function lieuEtDate(ville: string | undefined, date: string): string {
  return 'Fait à ' + ((ville ?? '').trim() || '________') + ', le ' + date;
}

export function fonctionSignataire(fonction: string | undefined): string {
  return (fonction ?? '').trim() || 'Le Responsable';
}

/** Title and name of the signatory, the empty ones left out; empty text when neither is set. */
export function identiteSignataire(structure: Structure): string {
  return [structure.signataireTitre, structure.signataireNom]
    .map((partie) => (partie ?? '').trim())
    .filter((partie) => partie !== '')
    .join(' ');
}

/** `signature` and `cachet` are the images already checked (imagesPdf.ts), or undefined. */
export function blocSignature(structure: Structure, dateDocument: string, signature: string | undefined, cachet: string | undefined): NoeudPdf {
  const contenu: NoeudPdf[] = [
    { text: lieuEtDate(structure.villeSignature, dateDocument), fontSize: 8.5, color: P.texteGris, margin: [0, 0, 0, 5] },
    { text: fonctionSignataire(structure.signataireFonction), fontSize: 10, bold: true, margin: [0, 0, 0, 8] },
  ];
  if (signature || cachet) {
    const images: NoeudPdf[] = [];
    if (signature) images.push({ width: '*', image: signature, fit: [105, 64], alignment: 'center' });
    if (cachet) images.push({ width: '*', image: cachet, fit: [72, 72], alignment: 'center' });
    contenu.push({ columns: images, columnGap: 8, margin: [0, 2, 0, 6] });
    contenu.push({ text: 'Signature importée', fontSize: 7, italics: true, color: P.filetClair, margin: [0, 0, 0, 4] });
  } else {
    // Room for a hand signature and a stamp.
    contenu.push({ text: 'Signature et cachet', fontSize: 8, color: P.attenue, margin: [0, 18, 0, 32] });
  }
  const identite = identiteSignataire(structure);
  if (identite) contenu.push({ text: identite, fontSize: 10, bold: true, color: P.marine });
  return {
    columns: [
      { width: '*', text: '' },
      { width: LARGEUR_BLOC_SIGNATURE, stack: contenu, alignment: 'center' },
    ],
    margin: [0, 22, 0, 0],
    unbreakable: true,
  };
}
