// The PDF definition of a monthly client report: the letterhead, title and signature block of every
// table document, with a summary table, the client's contact cards and one table per module section in
// between. Plain data, like every definition, so that it travels to the rendering worker as it is.

import { geometriePage } from '../mise-en-page/geometrie';
import { pageDocumentA4 } from '../pdf/definitionTableau';
import { barreCouleurs, doubleFilet, enTete, titreDocument } from '../pdf/enTetePdf';
import { imagesPdf } from '../pdf/imagesPdf';
import { PALETTE_DOCUMENT as P } from '../pdf/palette';
import { FAMILLE_POLICE_PAR_DEFAUT } from '../pdf/policesPdf';
import { blocSignature } from '../pdf/signaturePdf';
import { tableauPdf } from '../pdf/tableauPdf';
import { couperMotsTropLongs } from '../pdf/textePdf';
import type { DefinitionPdf, NoeudPdf } from '../pdf/typesPdf';
import type { DemandeDocument } from '../types';
import { TITRE_RAPPORT, type DocumentRapport, type SectionRapport } from './documentRapport';

/** A section's table in the shape the documents' table builders take. */
export function demandeSection(
  document: DocumentRapport,
  section: Pick<SectionRapport, 'entetes' | 'lignes' | 'alignements' | 'largeurs' | 'ligneTotaux'>,
): DemandeDocument {
  return {
    titre: document.titre,
    dateDocument: document.dateDocument,
    structure: document.structure,
    entetes: section.entetes,
    lignes: section.lignes,
    ligneTotaux: section.ligneTotaux,
    alignements: section.alignements,
    largeursColonnes: section.largeurs,
    densiteTableau: 'compact',
    signable: false,
    orientation: document.orientation,
  };
}

export const SECTION_RESUME: Pick<SectionRapport, 'entetes' | 'alignements' | 'largeurs'> = {
  entetes: ['Synthèse du mois', 'Valeur'],
  alignements: ['left', 'right'],
  largeurs: ['50%', '50%'],
};

const titreSection = (titre: string): NoeudPdf => ({ text: titre, bold: true, fontSize: 10.5, color: P.marine, margin: [0, 14, 0, 5] });
const paragraphe = (texte: string, ajouts: Record<string, unknown> = {}): NoeudPdf => ({ text: couperMotsTropLongs(texte), ...ajouts });

function section(document: DocumentRapport, s: SectionRapport): NoeudPdf[] {
  const noeuds: NoeudPdf[] = [titreSection(s.titre)];
  if (s.lignes.length === 0) {
    noeuds.push(paragraphe(s.vide, { italics: true, color: P.texteGris }));
    return noeuds;
  }
  noeuds.push(tableauPdf(demandeSection(document, s)));
  for (const note of s.notes) noeuds.push(paragraphe(note, { fontSize: 8.5, italics: true, color: P.ardoise, margin: [0, 4, 0, 0] }));
  return noeuds;
}

/** `sansImages`: the last resort when the engine failed on one of the profile's images. */
export function definitionRapportPdf(
  document: DocumentRapport,
  famille = FAMILLE_POLICE_PAR_DEFAUT,
  sansImages = false,
): { definition: DefinitionPdf; remarques: string[] } {
  const orientation = document.orientation;
  const geometrie = geometriePage(orientation);
  const largeur = geometrie.largeurUtilePt;
  const images = sansImages ? { remarques: [] as string[] } : imagesPdf(document.structure);
  const content: NoeudPdf[] = [
    barreCouleurs(largeur),
    enTete(document.structure, images.logo, document.reference, document.dateDocument, largeur),
    doubleFilet(largeur),
    titreDocument(TITRE_RAPPORT),
    paragraphe(document.sousTitre, { alignment: 'center', bold: true, fontSize: 11, color: P.marine, margin: [0, -6, 0, 10] }),
  ];
  for (const contact of document.contacts) content.push(paragraphe(contact, { fontSize: 8.5, color: P.ardoise, margin: [0, 0, 0, 2] }));
  content.push({ ...(tableauPdf(demandeSection(document, { ...SECTION_RESUME, lignes: document.resume })) as object), margin: [0, 6, 0, 0] });
  if (document.messageVide)
    content.push(paragraphe(document.messageVide, { alignment: 'center', italics: true, fontSize: 10.5, color: P.texteGris, margin: [0, 18, 0, 6] }));
  for (const s of document.sections) content.push(...section(document, s));
  content.push(blocSignature(document.structure, document.dateDocument, images.signature, images.cachet));
  return { definition: pageDocumentA4(orientation, famille, document.titre, content), remarques: images.remarques };
}
