// The self-contained page that printing sends to the system's print dialog: letterhead, title, table,
// signature block and closing line, laid out for one A4 sheet direction. Every text from the request or the
// profile is escaped; the only things inserted as they are come from this file or are checked images.

import { formatA4, geometriePage } from '../mise-en-page/geometrie';
import { PALETTE_DOCUMENT } from '../pdf/palette';
import { fonctionSignataire, identiteSignataire, lieuEtDate } from '../pdf/signaturePdf';
import type { DemandeDocument, StyleCellule } from '../types';
import { echapperHtml } from './echapperHtml';
import { imagesDocument } from './imagesDocument';
import { morceauxCoupables } from './morceauxCoupables';
import { styleCelluleHtml } from './styleCellule';

const NAVY = PALETTE_DOCUMENT.marine;
const GOLD = PALETTE_DOCUMENT.or;

export const STYLES = `
*{box-sizing:border-box}
html,body{margin:0;padding:0;background:#FFFFFF;color:#111318;font-family:Inter,Arial,sans-serif;-webkit-print-color-adjust:exact;print-color-adjust:exact}
.bande{height:5px;background:linear-gradient(to right,${NAVY} 0%,${NAVY} 74%,${GOLD} 74%,${GOLD} 100%);margin-bottom:10px}
.entete{display:grid;grid-template-columns:1fr auto 1fr;gap:14px;align-items:center;padding-bottom:12px;border-bottom:2px solid ${NAVY};margin-bottom:16px}
.organisme{font-weight:800;color:${NAVY};font-size:15px;overflow-wrap:anywhere}
.logo{text-align:center}
.logo img{max-height:54px;max-width:110px;object-fit:contain}
.mentions{text-align:right;font-size:11.5px;color:#334155;white-space:pre-line;overflow-wrap:anywhere}
h1{text-align:center;font-size:16px;text-transform:uppercase;margin:0 0 14px}
table{width:100%;border-collapse:collapse;border:1pt solid #64748B}
thead{display:table-header-group}
tr{break-inside:avoid;page-break-inside:avoid}
th,td{overflow-wrap:break-word;word-break:normal}
td.court{white-space:nowrap}
th{background:${NAVY};color:#FFFFFF;border:0.75pt solid #93A8D8}
td{border:0.75pt solid #94A3B8}
tbody tr.zebre td{background:#F8FAFC}
tbody tr.totaux td{font-weight:700;background:#E4E7EC}
.signature{width:270px;margin:24px 0 0 auto;text-align:center;font-size:12px;break-inside:avoid;page-break-inside:avoid}
.fonction{font-weight:700;margin-top:4px}
.images{display:flex;justify-content:center;align-items:center;gap:12px;margin:8px 0}
.images .sig{max-height:66px;max-width:130px;object-fit:contain}
.images .cachet{max-height:76px;max-width:76px;object-fit:contain}
.importee{font-size:10px;font-style:italic;color:#64748B}
.emplacement{font-size:11px;color:#64748B;margin:26px 0 34px}
.signataire{font-weight:800;color:${NAVY};margin-top:6px}
.pied{display:flex;justify-content:space-between;margin-top:20px;padding-top:8px;border-top:1px solid #CBD5E1;font-size:10.5px;color:#5A6070}
`;

/**
 * Body values this short (a code, a date, an amount with its currency) are never broken: "SCP-" over
 * "CTR-001" or "220 000" over "FCFA" reads badly, and such a value always fits a column of the page.
 */
const LONGUEUR_MAX_INSECABLE = 16;

function cellule(balise: 'th' | 'td', texte: string, style: StyleCellule | undefined, demande: DemandeDocument, colonne: number): string {
  const css = styleCelluleHtml(style, demande.alignements?.[colonne], demande.densiteTableau);
  const contenu = morceauxCoupables(texte ?? '')
    .map(echapperHtml)
    .join('<wbr>');
  const insecable = balise === 'td' && [...(texte ?? '')].length <= LONGUEUR_MAX_INSECABLE ? ' class="court"' : '';
  return `<${balise}${insecable} style="text-align:${css.textAlign};vertical-align:${css.verticalAlign};padding:${css.padding}">${contenu}</${balise}>`;
}

export function tableau(demande: DemandeDocument): string {
  const entetes = demande.entetes.map((texte, colonne) => cellule('th', texte, demande.alignementsEntetes?.[colonne], demande, colonne));
  const lignes = demande.lignes.map((ligne, rang) => {
    const cellules = ligne.map((texte, colonne) => cellule('td', texte, demande.alignementsCellules?.[rang]?.[colonne], demande, colonne));
    return `<tr${rang % 2 === 1 ? ' class="zebre"' : ''}>${cellules.join('')}</tr>`;
  });
  if (demande.ligneTotaux && demande.ligneTotaux.length > 0) {
    // The totals row takes the column alignment only: a cell style belongs to a record, not to the sum.
    const cellules = demande.ligneTotaux.map((texte, colonne) =>
      cellule('td', texte, { v: 'middle', pad: demande.densiteTableau ?? 'normal' }, demande, colonne),
    );
    lignes.push(`<tr class="totaux">${cellules.join('')}</tr>`);
  }
  return `<table><thead><tr>${entetes.join('')}</tr></thead><tbody>${lignes.join('')}</tbody></table>`;
}

export function blocSignature(demande: DemandeDocument): string {
  const s = demande.structure;
  const images = imagesDocument(s);
  const parties = [
    `<div>${echapperHtml(lieuEtDate(s.villeSignature, demande.dateDocument))}</div>`,
    `<div class="fonction">${echapperHtml(fonctionSignataire(s.signataireFonction))}</div>`,
  ];
  if (images.signature || images.cachet) {
    const sig = images.signature ? `<img class="sig" src="${images.signature}" alt="Signature">` : '';
    const cachet = images.cachet ? `<img class="cachet" src="${images.cachet}" alt="Cachet">` : '';
    parties.push(`<div class="images">${sig}${cachet}</div>`, '<div class="importee">Signature importée</div>');
  } else {
    parties.push('<div class="emplacement">Signature et cachet</div>');
  }
  const nom = identiteSignataire(s);
  if (nom) parties.push(`<div class="signataire">${echapperHtml(nom)}</div>`);
  return `<div class="signature">${parties.join('')}</div>`;
}

export function htmlImpression(demande: DemandeDocument): string {
  const orientation = demande.orientation ?? 'portrait';
  const geometrie = geometriePage(orientation);
  const s = demande.structure;
  const images = imagesDocument(s);
  const mentions = [s.mentionsDroite ?? ''].filter((ligne) => ligne.trim() !== '');
  if (demande.reference) mentions.push('Réf. : ' + demande.reference);
  mentions.push('Date : ' + demande.dateDocument);
  const logo = images.logo ? `<img src="${images.logo}" alt="Logo">` : '';
  const taillePolice = orientation === 'landscape' ? 11 : 12;

  return `<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="utf-8">
<title>${echapperHtml(demande.titre)}</title>
<style>
@page{size:A4 ${orientation};margin:${geometrie.margeCssMm}mm}
${STYLES}
table{font-size:${taillePolice}px}
</style>
</head>
<body>
<div class="bande"></div>
<div class="entete"><div class="organisme">${echapperHtml(s.nomOrganisme)}</div><div class="logo">${logo}</div><div class="mentions">${echapperHtml(mentions.join('\n'))}</div></div>
<h1>${echapperHtml(demande.titre)}</h1>
${tableau(demande)}
${demande.signable ? blocSignature(demande) : ''}
<div class="pied"><span></span><span>${formatA4(orientation)} · Page 1 / 1</span></div>
</body>
</html>
`;
}
