// The report in the A4 viewer: the bars and the stage of every document (zoom and fit, full screen,
// orientation, pages), the report's sheets, and its actions: print, save the PDF, open it in another
// application, and share the short summary through WhatsApp. Closed by its buttons, Escape and the
// frame's back action.

import { useEffect, useMemo, useRef, useState } from 'react';
import { Dialogue } from '../../ui/Dialogue';
import { useRetour } from '../../ui/retour';
import { BarreInferieure, BarreSuperieure, BarreZoom } from '../apercu/BarresVisualiseur';
import { pageBornee } from '../apercu/pages';
import { useAjustementZoom } from '../apercu/useAjustementZoom';
import type { Orientation } from '../types';
import type { DocumentRapport } from './documentRapport';
import { FeuilleRapport } from './FeuilleRapport';
import { pagesRapport } from './pagesRapport';
import '../../styles/visualiseur-a4.css';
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

export function VisualiseurRapport({ document, statut, occupe, surOrientation, surImprimer, surEnregistrer, surOuvrirExterne, surPartager, surFermer }: Proprietes) {
  const { orientation, titre } = document;
  const pages = useMemo(() => pagesRapport(document), [document]);
  const [pageDemandee, setPage] = useState(0);
  const [pleinEcran, setPleinEcran] = useState(false);
  const page = pageBornee(pageDemandee, pages.length);

  const scene = useRef<HTMLDivElement>(null);
  const feuille = useRef<HTMLDivElement>(null);
  const ajustement = useAjustementZoom(scene, feuille, orientation);
  const { choisirMode } = ajustement;
  useRetour(true, surFermer);

  useEffect(() => {
    setPage(0);
    choisirMode('largeur');
  }, [orientation, titre, choisirMode]);

  // An action is not started twice while the first one runs (a double click on "Enregistrer PDF").
  const siLibre = (action: () => void) => () => {
    if (!occupe) action();
  };

  return (
    <Dialogue
      libelle={'Visualiseur PDF A4 : ' + titre}
      surFermeture={surFermer}
      testId="visualiseur-rapport-client"
      className={pleinEcran ? 'velmor-visualiseur-a4 plein-ecran' : 'velmor-visualiseur-a4'}
    >
      <BarreSuperieure titre={titre} surFermer={surFermer} />
      <BarreZoom
        orientation={orientation}
        surOrientation={surOrientation}
        zoom={ajustement.zoom}
        mode={ajustement.mode}
        surMoins={ajustement.moins}
        surPlus={ajustement.plus}
        surMode={choisirMode}
        pleinEcran={pleinEcran}
        surPleinEcran={() => setPleinEcran((actif) => !actif)}
        page={page}
        nombrePages={pages.length}
        surPage={(suivante) => setPage(pageBornee(suivante, pages.length))}
      />
      <div ref={scene} className="velmor-a4-scene">
        <div className="velmor-a4-cadre" style={{ width: ajustement.cadre.largeur, height: ajustement.cadre.hauteur }}>
          <div className="velmor-a4-echelle" style={{ transform: `scale(${ajustement.zoom})` }}>
            <FeuilleRapport ref={feuille} document={document} page={pages[page]} numero={page} nombrePages={pages.length} />
          </div>
        </div>
      </div>
      <BarreInferieure
        statut={statut}
        surImprimer={siLibre(surImprimer)}
        surTelecharger={siLibre(surEnregistrer)}
        surPartager={siLibre(surPartager)}
        surOuvrirExterne={siLibre(surOuvrirExterne)}
      />
    </Dialogue>
  );
}
