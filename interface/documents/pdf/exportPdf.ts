// Rendering a document request and handing the PDF to the file saver, and the file names of exports.

import type { Structure } from '../../core';
import { enregistrerFichier, type ResultatFichier } from '../../bridge';
import type { DemandeDocument, Orientation } from '../types';
import { convertirImagesWebp, type ConvertisseurImage } from './conversionWebp';
import { definitionEtRemarques } from './definitionTableau';
import { chargerMoteurPdf, rendrePdfBase64, type MoteurPdf } from './moteurPdf';
import type { DefinitionPdf } from './typesPdf';

export interface PdfRendu {
  base64: string;
  definition: DefinitionPdf;
  /** What had to be left out, for the message (" Image du logo ignorée (format illisible)."). */
  remarques: string[];
}

export interface ResultatApercuPdf extends PdfRendu {
  ok: true;
}

export interface ResultatExportPdf extends ResultatFichier {
  definition: DefinitionPdf;
  remarques: string[];
}

/** What the export needs from outside, replaceable in tests. */
export interface DependancesExport {
  chargerMoteur: () => Promise<MoteurPdf>;
  enregistrer: typeof enregistrerFichier;
  convertirImage?: ConvertisseurImage;
}

const DEPENDANCES: DependancesExport = { chargerMoteur: chargerMoteurPdf, enregistrer: enregistrerFichier };

const aDesImages = (structure: Structure): boolean =>
  Boolean(
    (structure.afficherLogo && structure.logoDataUrl) ||
    (structure.apposerSignature && structure.signatureDataUrl) ||
    (structure.apposerCachet && structure.cachetDataUrl),
  );

/**
 * Builds and renders the document. WebP images are converted first where the page can; an image that
 * passed the checks but still makes the engine fail costs the images, not the document: it is rendered
 * again without them and the message says so. Any other failure rejects.
 */
export async function rendreDemande(demande: DemandeDocument, dependances: DependancesExport = DEPENDANCES): Promise<PdfRendu> {
  const moteur = await dependances.chargerMoteur();
  const structure = await convertirImagesWebp(demande.structure, dependances.convertirImage);
  const demandeRendue = { ...demande, structure };
  const { definition, remarques } = definitionEtRemarques(demandeRendue, moteur.famille);
  try {
    return { base64: await rendrePdfBase64(definition, moteur), definition, remarques };
  } catch (raison) {
    if (!aDesImages(structure)) throw raison;
    const sansImages = definitionEtRemarques(demandeRendue, moteur.famille, true);
    const base64 = await rendrePdfBase64(sansImages.definition, moteur);
    return { base64, definition: sansImages.definition, remarques: [...remarques, 'Images du profil ignorées (illisibles par le moteur PDF).'] };
  }
}

/** The PDF of a request for the A4 viewer's share action. */
export async function genererPdfApercu(demande: DemandeDocument, dependances: DependancesExport = DEPENDANCES): Promise<ResultatApercuPdf> {
  return { ok: true, ...(await rendreDemande(demande, dependances)) };
}

/** The name with ".pdf" at the end, never twice (whatever the case of the one already there). */
export function avecExtensionPdf(nomFichier: string): string {
  return /\.pdf$/i.test(nomFichier) ? nomFichier : nomFichier + '.pdf';
}

/** "module1-portrait-1796097311559.pdf": the instant keeps successive exports apart. */
export function nomFichierExport(moduleId: string, orientation: Orientation, maintenantMs: number): string {
  return `${moduleId}-${orientation}-${Math.trunc(maintenantMs)}.pdf`;
}

/** Renders the request and saves it under `nomFichier`; `ok`, `chemin` and `message` are the saver's. */
export async function exporterPdf(
  demande: DemandeDocument,
  nomFichier: string,
  ouvrirApres = false,
  dependances: DependancesExport = DEPENDANCES,
): Promise<ResultatExportPdf> {
  const { base64, definition, remarques } = await rendreDemande(demande, dependances);
  const resultat = await dependances.enregistrer(avecExtensionPdf(nomFichier), 'application/pdf', base64, ouvrirApres);
  return { ...resultat, definition, remarques };
}
