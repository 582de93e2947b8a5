// The self-contained page that printing sends to the print dialog for a report: the printed page of every
// table document (same styles, letterhead, tables and signature block), with the report's summary and
// sections. Every text from the records or the profile is escaped.

import { formatA4, geometriePage } from '../mise-en-page/geometrie';
import { echapperHtml } from '../impression/echapperHtml';
import { PALETTE_DOCUMENT } from '../pdf/palette';
import { blocSignature, STYLES, tableau } from '../impression/htmlImpression';
import { imagesDocument } from '../impression/imagesDocument';
import { demandeSection, SECTION_RESUME } from './definitionRapport';
import { TITRE_RAPPORT, type DocumentRapport } from './documentRapport';

const STYLES_RAPPORT = `
.sous-titre{text-align:center;font-weight:700;color:${PALETTE_DOCUMENT.marine};margin:-8px 0 10px}
.contact{font-size:11.5px;color:#334155;margin:0 0 2px}
h2{font-size:13px;color:${PALETTE_DOCUMENT.marine};margin:16px 0 6px;break-after:avoid;page-break-after:avoid}
.vide{font-style:italic;color:#475569;margin:4px 0}
.vide.mois{text-align:center;margin:18px 0}
.note{font-size:11px;font-style:italic;color:#334155;margin:4px 0 0}
`;

export function htmlImpressionRapport(document: DocumentRapport): string {
  const orientation = document.orientation;
  const s = document.structure;
  const images = imagesDocument(s);
  const mentions = [s.mentionsDroite ?? ''].filter((ligne) => ligne.trim() !== '');
  mentions.push('Réf. : ' + document.reference, 'Date : ' + document.dateDocument);
  const logo = images.logo ? `<img src="${images.logo}" alt="Logo">` : '';
  const sections = document.sections.map((section) => {
    const corps =
      section.lignes.length === 0
        ? `<p class="vide">${echapperHtml(section.vide)}</p>`
        : tableau(demandeSection(document, section)) + section.notes.map((note) => `<p class="note">${echapperHtml(note)}</p>`).join('');
    return `<h2>${echapperHtml(section.titre)}</h2>${corps}`;
  });
  return `<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="utf-8">
<title>${echapperHtml(document.titre)}</title>
<style>
@page{size:A4 ${orientation};margin:${geometriePage(orientation).margeCssMm}mm}
${STYLES}
${STYLES_RAPPORT}
table{font-size:${orientation === 'landscape' ? 11 : 10.5}px}
</style>
</head>
<body>
<div class="bande"></div>
<div class="entete"><div class="organisme">${echapperHtml(s.nomOrganisme)}</div><div class="logo">${logo}</div><div class="mentions">${echapperHtml(mentions.join('\n'))}</div></div>
<h1>${echapperHtml(TITRE_RAPPORT)}</h1>
<p class="sous-titre">${echapperHtml(document.sousTitre)}</p>
${document.contacts.map((contact) => `<p class="contact">${echapperHtml(contact)}</p>`).join('')}
${tableau(demandeSection(document, { ...SECTION_RESUME, lignes: document.resume }))}
${document.messageVide ? `<p class="vide mois">${echapperHtml(document.messageVide)}</p>` : ''}
${sections.join('\n')}
${blocSignature(demandeSection(document, { ...SECTION_RESUME, lignes: [] }))}
<div class="pied"><span></span><span>${formatA4(orientation)}</span></div>
</body>
</html>
`;
}
