// The A4 viewer: a modal that draws a document request as true-proportion A4 sheets, a page at a time,
// with zoom and fit, full screen, orientation switch and the document's actions. Closed by its buttons,
// Escape and the frame's back action.

import { dateDuJour } from '../../core';
import type { DemandeDocument } from '../types';
import { CadreVisualiseurA4 } from './CadreVisualiseurA4';
import { FeuilleA4 } from './FeuilleA4';
import { bornesPage, nombrePages as compterPages } from './pages';
import type { ProprietesVisualiseurA4 } from './proprietes';
import { useActionsVisualiseur } from './useActionsVisualiseur';

export type { ProprietesVisualiseurA4 } from './proprietes';

export function VisualiseurA4(proprietes: ProprietesVisualiseurA4) {
  const { titre, orientation, typeDocument, onFermer, statutOperation } = proprietes;
  const demande: DemandeDocument = {
    ...proprietes,
    dateDocument: proprietes.dateDocument || dateDuJour(),
    densiteTableau: proprietes.densiteTableau ?? 'normal',
    signable: proprietes.signable !== false,
    orientation,
  };
  const nombrePages = compterPages(demande.lignes.length, orientation);
  const actions = useActionsVisualiseur({ ...proprietes, orientation });

  return (
    <CadreVisualiseurA4
      titre={titre}
      orientation={orientation}
      surOrientation={proprietes.onChangerOrientation}
      surFermer={onFermer}
      testId="visualiseur-a4-interne"
      donnees={{ 'data-pdf-source': 'a4-proportionnel' }}
      nombrePages={nombrePages}
      actions={{
        statut: actions.statut || statutOperation || '',
        surImprimer: () => void actions.imprimer(),
        surTelecharger: () => void actions.telecharger(),
        surPartager: actions.partageDisponible ? () => void actions.partager() : undefined,
        surOuvrirExterne: proprietes.onOuvrirExterne ? () => void proprietes.onOuvrirExterne?.() : undefined,
      }}
      feuille={(page, ref) => {
        const { debut, fin } = bornesPage(page, orientation);
        return (
          <FeuilleA4
            ref={ref}
            demande={demande}
            orientation={orientation}
            typeDocument={typeDocument}
            page={page}
            nombrePages={nombrePages}
            debut={debut}
            fin={fin}
          />
        );
      }}
    />
  );
}
