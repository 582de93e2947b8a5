// pdfmake and its fonts made ready for the documents, once. This runs in the rendering worker
// (moteurPdf.worker.ts), or in the page where no worker can run (moteurPdf.ts); each brings its own way of
// fetching the engine's files.

import { ErreurVelmor } from '../../bridge';
import { definitionPourMoteur } from './definitionPourMoteur';
import { DISPOSITIONS_TABLEAU_PDF } from './grilleTableauPdf';
import { policesDuJeu } from './policesPdf';
import type { MoteurPdf } from './typesPdf';

interface DocumentRendu {
  getBase64(): Promise<string>;
}

/** The part of pdfmake the documents use. */
export interface Pdfmake {
  createPdf(definition: object): DocumentRendu;
  addVirtualFileSystem(vfs: Record<string, string>): void;
  setFonts(polices: Record<string, Record<string, string>>): void;
  addTableLayouts(dispositions: Record<string, object>): void;
  setUrlAccessPolicy(politique: (adresse: string) => boolean): void;
  localAccessPolicy?: (chemin: string) => boolean;
}

/** Fetches the engine and the font set (file name → TrueType data in Base64). */
export type ImporteurMoteur = () => Promise<[Pdfmake, Record<string, string>]>;

/** The module's default export, whichever way the bundler wrapped the engine's script. */
export const parDefaut = <T>(module: T | { default: T }): T =>
  module && typeof module === 'object' && 'default' in module ? (module as { default: T }).default : (module as T);

/**
 * A loader that starts the import once and hands every caller the same engine. A failed load is not
 * kept: the next document tries again (the chunk may have been missing for a moment, or memory short).
 */
export function creerChargeurMoteur(importer: ImporteurMoteur): () => Promise<MoteurPdf> {
  let chargement: Promise<MoteurPdf> | null = null;
  return () => {
    chargement ??= (async () => {
      const [pdfmake, fichiers] = await importer();
      pdfmake.addVirtualFileSystem(fichiers);
      const { famille, polices } = policesDuJeu(Object.keys(fichiers));
      pdfmake.setFonts(polices);
      pdfmake.addTableLayouts(DISPOSITIONS_TABLEAU_PDF);
      // Documents embed only the data URLs checked beforehand: the engine is never to fetch an address
      // nor read a file that a record or the profile names.
      pdfmake.setUrlAccessPolicy(() => false);
      pdfmake.localAccessPolicy = () => false;
      const moteur: MoteurPdf = { famille, rendre: (definition) => pdfmake.createPdf(definitionPourMoteur(definition, famille)).getBase64() };
      return moteur;
    })().catch((raison: unknown) => {
      chargement = null;
      console.error('Chargement du moteur PDF :', raison);
      throw new ErreurVelmor("le moteur PDF n'a pas pu être chargé");
    });
    return chargement;
  };
}
