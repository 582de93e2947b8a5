// Rendering a title with the documents' engine and handing the PDF to the file saver.

import { enregistrerFichier, type ResultatFichier } from '../../bridge';
import { chargerMoteurPdf, rendrePdfBase64, type MoteurPdf } from '../pdf/moteurPdf';
import { definitionTitrePdf, type DefinitionTitrePdf } from './definitionTitre';
import { IMAGES_EDITEUR } from './imagesEditeur';
import { nomFichierTitre } from './textesTitre';
import type { ImagesEditeur, TitreFormation } from './types';

export interface ResultatTitrePdf extends ResultatFichier {
  definition: DefinitionTitrePdf;
}

/** What the download needs from outside, replaceable in tests. */
export interface DependancesTitre {
  chargerMoteur: () => Promise<MoteurPdf>;
  enregistrer: typeof enregistrerFichier;
  images: ImagesEditeur;
}

const DEPENDANCES: DependancesTitre = { chargerMoteur: chargerMoteurPdf, enregistrer: enregistrerFichier, images: IMAGES_EDITEUR };

/**
 * Renders the title and saves it as Certificat-VELMOR-….pdf or Diplome-VELMOR-….pdf, not opened after.
 * A rendering failure rejects (nothing is saved); `ok`, `chemin` and `message` are the saver's.
 */
export async function genererTitrePdf(titre: TitreFormation, dependances: DependancesTitre = DEPENDANCES): Promise<ResultatTitrePdf> {
  const moteur = await dependances.chargerMoteur();
  const definition = definitionTitrePdf(titre, dependances.images, moteur.famille);
  const base64 = await rendrePdfBase64(definition, moteur);
  const resultat = await dependances.enregistrer(nomFichierTitre(titre), 'application/pdf', base64, false);
  return { ...resultat, definition };
}
