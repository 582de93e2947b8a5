// The A4 viewer: a modal that draws a document request as true-proportion A4 sheets, a page at a time,
// with zoom and fit, full screen, orientation switch and the document's actions. Closed by its buttons,
// Escape and the frame's back action.

import { useEffect, useRef, useState } from 'react';
import { dateDuJour } from '../../core/valeurs/dates';
import { Dialogue } from '../../ui/Dialogue';
import { useRetour } from '../../ui/retour';
import type { DemandeDocument } from '../types';
import { BarreInferieure, BarreSuperieure, BarreZoom } from './BarresVisualiseur';
import { FeuilleA4 } from './FeuilleA4';
import { bornesPage, nombrePages as compterPages, pageBornee } from './pages';
import type { ProprietesVisualiseurA4 } from './proprietes';
import { useActionsVisualiseur } from './useActionsVisualiseur';
import { useAjustementZoom } from './useAjustementZoom';
import '../../styles/visualiseur-a4.css';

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

  const [pageDemandee, setPage] = useState(0);
  const [pleinEcran, setPleinEcran] = useState(false);
  const nombrePages = compterPages(demande.lignes.length, orientation);
  const page = pageBornee(pageDemandee, nombrePages);
  const { debut, fin } = bornesPage(page, orientation);

  const scene = useRef<HTMLDivElement>(null);
  const feuille = useRef<HTMLDivElement>(null);
  const ajustement = useAjustementZoom(scene, feuille, orientation);
  const { choisirMode } = ajustement;

  // A new orientation or title is a new document: back to its first page, fitted to the width.
  useEffect(() => {
    setPage(0);
    choisirMode('largeur');
  }, [orientation, titre, choisirMode]);

  const actions = useActionsVisualiseur({ ...proprietes, orientation });
  useRetour(true, onFermer);

  return (
    <Dialogue
      libelle={'Visualiseur PDF A4 : ' + titre}
      surFermeture={onFermer}
      testId="visualiseur-a4-interne"
      donnees={{ 'data-pdf-source': 'a4-proportionnel' }}
      className={pleinEcran ? 'velmor-visualiseur-a4 plein-ecran' : 'velmor-visualiseur-a4'}
    >
      <BarreSuperieure titre={titre} surFermer={onFermer} />
      <BarreZoom
        orientation={orientation}
        surOrientation={proprietes.onChangerOrientation}
        zoom={ajustement.zoom}
        mode={ajustement.mode}
        surMoins={ajustement.moins}
        surPlus={ajustement.plus}
        surMode={choisirMode}
        pleinEcran={pleinEcran}
        surPleinEcran={() => setPleinEcran((actif) => !actif)}
        page={page}
        nombrePages={nombrePages}
        surPage={(suivante) => setPage(pageBornee(suivante, nombrePages))}
      />
      <div ref={scene} className="velmor-a4-scene">
        <div className="velmor-a4-cadre" style={{ width: ajustement.cadre.largeur, height: ajustement.cadre.hauteur }}>
          <div className="velmor-a4-echelle" style={{ transform: `scale(${ajustement.zoom})` }}>
            <FeuilleA4
              ref={feuille}
              demande={demande}
              orientation={orientation}
              typeDocument={typeDocument}
              page={page}
              nombrePages={nombrePages}
              debut={debut}
              fin={fin}
            />
          </div>
        </div>
      </div>
      <BarreInferieure
        statut={actions.statut || statutOperation || ''}
        surImprimer={() => void actions.imprimer()}
        surTelecharger={() => void actions.telecharger()}
        surPartager={actions.partageDisponible ? () => void actions.partager() : undefined}
        surOuvrirExterne={proprietes.onOuvrirExterne ? () => void proprietes.onOuvrirExterne?.() : undefined}
      />
    </Dialogue>
  );
}
