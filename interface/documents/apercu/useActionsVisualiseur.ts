// The viewer's actions and its own status line: a status shows while an action runs and goes when it ends;
// sharing leaves its result in the status.

import { useEffect, useRef, useState } from 'react';
import { partagerFichier } from '../../bridge';
import type { Orientation } from '../types';
import type { PdfGenere, ProprietesVisualiseurA4 } from './proprietes';

type Entrees = Pick<ProprietesVisualiseurA4, 'titre' | 'nomFichierPdf' | 'genererPdfBase64' | 'onImprimer' | 'onTelechargerPdf' | 'onPartager'> & {
  orientation: Orientation;
};

const base64De = (pdf: PdfGenere) => (typeof pdf === 'string' ? pdf : pdf.base64);
const sens = (orientation: Orientation) => (orientation === 'landscape' ? 'Paysage' : 'Portrait');

export function useActionsVisualiseur(entrees: Entrees) {
  const [statut, setStatut] = useState('');
  const dernierPdf = useRef<string | null>(null);
  const { orientation, titre } = entrees;

  // A PDF rendered for another orientation or title is not this document any more.
  useEffect(() => {
    dernierPdf.current = null;
  }, [orientation, titre]);

  const pendant = async (texte: string, action: () => unknown) => {
    setStatut(texte);
    try {
      await action();
    } catch {
      // The caller reports its own failures through `statutOperation`.
    } finally {
      setStatut('');
    }
  };

  const partagerPdf = async () => {
    const { genererPdfBase64, nomFichierPdf } = entrees;
    setStatut('Préparation du partage PDF…');
    try {
      let base64 = dernierPdf.current;
      if (base64 === null) {
        if (!genererPdfBase64) throw new Error('aucun PDF');
        base64 = base64De(await genererPdfBase64());
        dernierPdf.current = base64;
      }
      const resultat = await partagerFichier(nomFichierPdf || 'document.pdf', 'application/pdf', base64, titre);
      setStatut(resultat.message);
    } catch {
      setStatut('Partage PDF impossible.');
    }
  };

  return {
    statut,
    partageDisponible: Boolean(entrees.onPartager || entrees.genererPdfBase64),
    imprimer: () => pendant(`Ouverture de la boîte d'impression A4 ${sens(orientation)}…`, entrees.onImprimer),
    telecharger: () => pendant(`Enregistrement du PDF A4 ${sens(orientation)}…`, entrees.onTelechargerPdf),
    partager: () => (entrees.onPartager ? entrees.onPartager() : partagerPdf()),
  };
}
