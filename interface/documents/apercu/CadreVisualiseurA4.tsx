// The frame every A4 viewer shares: the modal with its top bar, the bar of zoom, fit, full screen,
// orientation and pages, the stage that scales the sheet to the chosen fit, and the bar of the document's
// actions. The viewer gives its page count and draws the sheet of the page shown. A new orientation or
// title is a new document: back to its first page, fitted to the width. Closed by its buttons, Escape and
// the frame's back action.

import { useEffect, useRef, useState, type ReactNode, type RefObject } from 'react';
import { Dialogue, useRetour } from '../../ui';
import type { Orientation } from '../types';
import { BarreInferieure, BarreSuperieure, BarreZoom, type ProprietesInferieure } from './BarresVisualiseur';
import { pageBornee } from './pages';
import { useAjustementZoom } from './useAjustementZoom';
import '../../styles/visualiseur-a4.css';

interface Proprietes {
  titre: string;
  orientation: Orientation;
  surOrientation(orientation: Orientation): void;
  surFermer(): void;
  testId: string;
  donnees?: Record<`data-${string}`, string>;
  nombrePages: number;
  actions: ProprietesInferieure;
  /** The sheet of `page` (counted from 0); `ref` goes on it, so that the fit measures it. */
  feuille(page: number, ref: RefObject<HTMLDivElement | null>): ReactNode;
}

export function CadreVisualiseurA4({ titre, orientation, surOrientation, surFermer, testId, donnees, nombrePages, actions, feuille }: Proprietes) {
  const [pageDemandee, setPage] = useState(0);
  const [pleinEcran, setPleinEcran] = useState(false);
  const page = pageBornee(pageDemandee, nombrePages);

  const scene = useRef<HTMLDivElement>(null);
  const refFeuille = useRef<HTMLDivElement>(null);
  const ajustement = useAjustementZoom(scene, refFeuille, orientation);
  const { choisirMode } = ajustement;

  useEffect(() => {
    setPage(0);
    choisirMode('largeur');
  }, [orientation, titre, choisirMode]);

  useRetour(true, surFermer);

  return (
    <Dialogue
      libelle={'Visualiseur PDF A4 : ' + titre}
      surFermeture={surFermer}
      testId={testId}
      donnees={donnees}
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
        nombrePages={nombrePages}
        surPage={(suivante) => setPage(pageBornee(suivante, nombrePages))}
      />
      <div ref={scene} className="velmor-a4-scene">
        <div className="velmor-a4-cadre" style={{ width: ajustement.cadre.largeur, height: ajustement.cadre.hauteur }}>
          <div className="velmor-a4-echelle" style={{ transform: `scale(${ajustement.zoom})` }}>
            {feuille(page, refFeuille)}
          </div>
        </div>
      </div>
      <BarreInferieure {...actions} />
    </Dialogue>
  );
}
