// The font family of the documents and the faces taken from the engine's font set.

/** The font family documents are set in unless the engine was given another. */
export const FAMILLE_POLICE_PAR_DEFAUT = 'Roboto';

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
