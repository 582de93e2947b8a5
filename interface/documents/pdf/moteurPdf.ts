// The PDF engine (pdfmake) and its fonts. Both are large, so they are not part of the start-up bundle:
// dynamic imports make them a separate chunk that is fetched on the first document only, engine and fonts
// in parallel, and kept for the rest of the window's life.

import { ErreurVelmor } from '../../bridge/texteEchec';
import { FAMILLE_POLICE_PAR_DEFAUT } from './definitionTableau';
import type { DefinitionPdf } from './typesPdf';

interface DocumentRendu {
  getBase64(): Promise<string>;
}

/** The part of pdfmake the documents use. */
export interface Pdfmake {
  createPdf(definition: object): DocumentRendu;
  addVirtualFileSystem(vfs: Record<string, string>): void;
  setFonts(polices: Record<string, Record<string, string>>): void;
  setUrlAccessPolicy(politique: (adresse: string) => boolean): void;
  localAccessPolicy?: (chemin: string) => boolean;
}

export interface MoteurPdf {
  pdfmake: Pdfmake;
  /** Family every document is set in, chosen once from the font set. */
  famille: string;
}

/** Fetches the engine and the font set (file name → TrueType data in Base64). */
export type ImporteurMoteur = () => Promise<[Pdfmake, Record<string, string>]>;

const parDefaut = <T>(module: T | { default: T }): T =>
  module && typeof module === 'object' && 'default' in module ? (module as { default: T }).default : (module as T);

export const importerPdfmake: ImporteurMoteur = async () => {
  const [moteur, polices] = await Promise.all([import('pdfmake/build/pdfmake.js'), import('pdfmake/build/vfs_fonts.js')]);
  return [parDefaut(moteur) as Pdfmake, parDefaut(polices)];
};

/**
 * Inter when the font set has it, Roboto otherwise; in either family the regular face stands in for any
 * missing one, so that bold or italic text never fails for want of a file.
 */
export function policesDuJeu(fichiers: readonly string[]): { famille: string; polices: Record<string, Record<string, string>> } {
  const present = new Set(fichiers);
  const faces = (liste: Record<'normal' | 'bold' | 'italics' | 'bolditalics', string>) => {
    const normal = liste.normal;
    return Object.fromEntries(Object.entries(liste).map(([face, fichier]) => [face, present.has(fichier) ? fichier : normal]));
  };
  if (present.has('Inter-Regular.ttf')) {
    return {
      famille: 'Inter',
      polices: { Inter: faces({ normal: 'Inter-Regular.ttf', bold: 'Inter-Bold.ttf', italics: 'Inter-Italic.ttf', bolditalics: 'Inter-BoldItalic.ttf' }) },
    };
  }
  return {
    famille: FAMILLE_POLICE_PAR_DEFAUT,
    polices: {
      Roboto: faces({
        normal: 'Roboto-Regular.ttf',
        bold: 'Roboto-Medium.ttf',
        italics: 'Roboto-Italic.ttf',
        bolditalics: 'Roboto-MediumItalic.ttf',
      }),
    },
  };
}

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
      // Documents embed only the data URLs checked beforehand: the engine is never to fetch an address
      // nor read a file that a record or the profile names.
      pdfmake.setUrlAccessPolicy(() => false);
      pdfmake.localAccessPolicy = () => false;
      return { pdfmake, famille };
    })().catch((raison: unknown) => {
      chargement = null;
      console.error('Chargement du moteur PDF :', raison);
      throw new ErreurVelmor("le moteur PDF n'a pas pu être chargé");
    });
    return chargement;
  };
}

export const chargerMoteurPdf = creerChargeurMoteur(importerPdfmake);

/** The PDF of a definition, as Base64. The definition's font is replaced by the engine's family. */
export async function rendrePdfBase64(definition: DefinitionPdf | object, moteur?: MoteurPdf): Promise<string> {
  const { pdfmake, famille } = moteur ?? (await chargerMoteurPdf());
  const avecPolice = 'defaultStyle' in definition ? { ...definition, defaultStyle: { ...(definition as DefinitionPdf).defaultStyle, font: famille } } : definition;
  try {
    return await pdfmake.createPdf(avecPolice).getBase64();
  } catch (raison) {
    console.error('Rendu du PDF :', raison);
    throw new ErreurVelmor("le moteur PDF n'a pas pu produire le document", { cause: raison });
  }
}
