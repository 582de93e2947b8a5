// The report in the A4 viewer: the bars and the stage of every document (zoom and fit, full screen,
// orientation, pages), the report's sheets, and its actions: print, save the PDF, open it in another
// application, and share the short summary through WhatsApp. Closed by its buttons, Escape and the
// frame's back action.

import { useMemo } from 'react';
import { CadreVisualiseurA4 } from '../apercu/CadreVisualiseurA4';
import type { Orientation } from '../types';
import type { DocumentRapport } from './documentRapport';
import { FeuilleRapport } from './FeuilleRapport';
import { pagesRapport } from './pagesRapport';
import './rapport-client.css';

interface Proprietes {
  document: DocumentRapport;
  /** The result of the last action, or what it is doing. */
  statut: string;
  occupe: boolean;
  surOrientation(orientation: Orientation): void;
  surImprimer(): void;
  surEnregistrer(): void;
  surOuvrirExterne(): void;
  surPartager(): void;
  surFermer(): void;
}

export function VisualiseurRapport({
  document,
  statut,
  occupe,
  surOrientation,
  surImprimer,
  surEnregistrer,
  surOuvrirExterne,
  surPartager,
  surFermer,
}: Proprietes) {
  const pages = useMemo(() => pagesRapport(document), [document]);

  // An action is not started twice while the first one runs (a double click on "Enregistrer PDF").
  const siLibre = (action: () => void) => () => {
    if (!occupe) action();
  };

  return (
    <CadreVisualiseurA4
      titre={document.titre}
      orientation={document.orientation}
      surOrientation={surOrientation}
      surFermer={surFermer}
      testId="visualiseur-rapport-client"
      nombrePages={pages.length}
      actions={{
        statut,
        surImprimer: siLibre(surImprimer),
        surTelecharger: siLibre(surEnregistrer),
        surPartager: siLibre(surPartager),
        surOuvrirExterne: siLibre(surOuvrirExterne),
      }}
      feuille={(page, ref) => <FeuilleRapport ref={ref} document={document} page={pages[page]} numero={page} nombrePages={pages.length} />}
    />
  );
}
