// Rendering a report with the documents' engine, and handing it to the file saver or to printing.

import { enregistrerFichier, type ResultatFichier } from '../../bridge';
import { htmlImpressionRapport } from './htmlRapport';
import { imprimerViaCadre, type ResultatImpression } from '../impression/imprimerViaCadre';
import { convertirImagesWebp, type ConvertisseurImage } from '../pdf/conversionWebp';
import { avecExtensionPdf } from '../pdf/exportPdf';
import { chargerMoteurPdf, rendrePdfBase64, type MoteurPdf } from '../pdf/moteurPdf';
import type { DefinitionPdf } from '../pdf/typesPdf';
import { definitionRapportPdf } from './definitionRapport';
import type { DocumentRapport } from './documentRapport';

export interface RapportRendu {
  base64: string;
  definition: DefinitionPdf;
  remarques: string[];
}

export interface ResultatRapportPdf extends ResultatFichier {
  remarques: string[];
}

/** What rendering needs from outside, replaceable in tests. */
export interface DependancesRapport {
  chargerMoteur: () => Promise<MoteurPdf>;
  enregistrer: typeof enregistrerFichier;
  convertirImage?: ConvertisseurImage;
}

const DEPENDANCES: DependancesRapport = { chargerMoteur: chargerMoteurPdf, enregistrer: enregistrerFichier };

/**
 * The report's PDF. As for every document, an image of the profile that still makes the engine fail
 * costs the images, not the report: it is rendered again without them and the remarks say so.
 */
export async function rendreRapport(document: DocumentRapport, dependances: DependancesRapport = DEPENDANCES): Promise<RapportRendu> {
  const moteur = await dependances.chargerMoteur();
  const structure = await convertirImagesWebp(document.structure, dependances.convertirImage);
  const rendu = { ...document, structure };
  const { definition, remarques } = definitionRapportPdf(rendu, moteur.famille);
  try {
    return { base64: await rendrePdfBase64(definition, moteur), definition, remarques };
  } catch (raison) {
    if (remarques.length === 0 && !structure.logoDataUrl && !structure.signatureDataUrl && !structure.cachetDataUrl) throw raison;
    const sansImages = definitionRapportPdf(rendu, moteur.famille, true);
    return {
      base64: await rendrePdfBase64(sansImages.definition, moteur),
      definition: sansImages.definition,
      remarques: [...remarques, 'Images du profil ignorées (illisibles par le moteur PDF).'],
    };
  }
}

/** Renders the report and saves it under `nomFichier`; `ok`, `chemin` and `message` are the saver's. */
export async function enregistrerRapportPdf(
  document: DocumentRapport,
  nomFichier: string,
  ouvrirApres = false,
  dependances: DependancesRapport = DEPENDANCES,
): Promise<ResultatRapportPdf> {
  const { base64, remarques } = await rendreRapport(document, dependances);
  const resultat = await dependances.enregistrer(avecExtensionPdf(nomFichier), 'application/pdf', base64, ouvrirApres);
  return { ...resultat, remarques };
}

/** Prints the report's page through the hidden frame, as every document is printed. */
export async function imprimerRapport(document: DocumentRapport): Promise<ResultatImpression> {
  const { base64 } = await rendreRapport(document);
  return imprimerViaCadre(base64, htmlImpressionRapport(document), document.titre, document.orientation);
}
