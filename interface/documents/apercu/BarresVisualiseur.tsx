// The viewer's three bars: title and closing on top, orientation, zoom, full screen and pages below it,
// status and document actions at the bottom.

import type { Orientation } from '../types';
import { type ModeAjustement, pourcentageZoom } from './zoom';

const primaire = (actif: boolean) => (actif ? 'velmor-bouton velmor-bouton-primaire' : 'velmor-bouton');

export function BarreSuperieure({ titre, surFermer }: { titre: string; surFermer(): void }) {
  return (
    <div className="velmor-a4-barre superieure" data-testid="barre-doc-superieure">
      <button type="button" className="velmor-bouton" aria-label="Retour à l'écran précédent" data-testid="doc-btn-retour" onClick={surFermer}>
        Retour
      </button>
      <h2 className="velmor-a4-barre-titre" title={titre}>
        {titre}
      </h2>
      <button type="button" className="velmor-bouton" aria-label="Fermer le visualiseur documentaire" data-testid="fermer-apercu" onClick={surFermer}>
        Fermer
      </button>
    </div>
  );
}

interface ProprietesZoom {
  orientation: Orientation;
  surOrientation(orientation: Orientation): void;
  zoom: number;
  mode: ModeAjustement;
  surMoins(): void;
  surPlus(): void;
  surMode(mode: 'largeur' | 'page'): void;
  pleinEcran: boolean;
  surPleinEcran(): void;
  page: number;
  nombrePages: number;
  surPage(page: number): void;
}

export function BarreZoom(p: ProprietesZoom) {
  return (
    <div className="velmor-a4-barre zoom" data-testid="barre-doc-zoom">
      <div className="velmor-a4-groupe" role="radiogroup" aria-label="Orientation A4">
        {(['portrait', 'landscape'] as const).map((orientation) => (
          <button
            key={orientation}
            type="button"
            role="radio"
            aria-checked={p.orientation === orientation}
            className={primaire(p.orientation === orientation)}
            data-testid={`orientation-apercu-${orientation}`}
            onClick={() => p.surOrientation(orientation)}
          >
            {orientation === 'landscape' ? 'Paysage' : 'Portrait'}
          </button>
        ))}
      </div>
      <div className="velmor-a4-groupe">
        <button type="button" className="velmor-bouton" aria-label="Zoom arrière" data-testid="doc-zoom-moins" onClick={p.surMoins}>
          −
        </button>
        <span className="velmor-a4-pourcentage" data-testid="doc-zoom-pct">
          {pourcentageZoom(p.zoom)}
        </span>
        <button type="button" className="velmor-bouton" aria-label="Zoom avant" data-testid="doc-zoom-plus" onClick={p.surPlus}>
          +
        </button>
        <button
          type="button"
          className={primaire(p.mode === 'largeur')}
          aria-pressed={p.mode === 'largeur'}
          title="Ajuster à la largeur"
          data-testid="doc-zoom-fit"
          onClick={() => p.surMode('largeur')}
        >
          Largeur
        </button>
        <button
          type="button"
          className={primaire(p.mode === 'page')}
          aria-pressed={p.mode === 'page'}
          title="Ajuster à la page entière"
          data-testid="doc-zoom-page"
          onClick={() => p.surMode('page')}
        >
          Page
        </button>
        <button type="button" className="velmor-bouton" aria-pressed={p.pleinEcran} data-testid="doc-plein-ecran" onClick={p.surPleinEcran}>
          {p.pleinEcran ? 'Réduire' : 'Plein écran'}
        </button>
      </div>
      <div className="velmor-a4-groupe">
        <button type="button" className="velmor-bouton" data-testid="doc-page-prec" disabled={p.page === 0} onClick={() => p.surPage(p.page - 1)}>
          Préc.
        </button>
        <span className="velmor-a4-indicateur" data-testid="doc-page-ind">{`Page ${p.page + 1} / ${p.nombrePages}`}</span>
        <button
          type="button"
          className="velmor-bouton"
          data-testid="doc-page-suiv"
          disabled={p.page >= p.nombrePages - 1}
          onClick={() => p.surPage(p.page + 1)}
        >
          Suiv.
        </button>
      </div>
    </div>
  );
}

export interface ProprietesInferieure {
  statut: string;
  surImprimer(): void;
  surTelecharger(): void;
  surPartager?: () => void;
  surOuvrirExterne?: () => void;
}

export function BarreInferieure({ statut, surImprimer, surTelecharger, surPartager, surOuvrirExterne }: ProprietesInferieure) {
  return (
    <div className="velmor-a4-barre inferieure" data-testid="barre-doc-inferieure">
      <p className="velmor-a4-statut" role="status" aria-live="polite">
        {statut}
      </p>
      <div className="velmor-a4-groupe">
        <button type="button" className="velmor-bouton" data-testid="apercu-imprimer" onClick={surImprimer}>
          Imprimer
        </button>
        <button type="button" className="velmor-bouton velmor-bouton-primaire" data-testid="apercu-telecharger-pdf" onClick={surTelecharger}>
          Enregistrer PDF
        </button>
        {surPartager ? (
          <button type="button" className="velmor-bouton" data-testid="apercu-partager" onClick={surPartager}>
            Partager
          </button>
        ) : null}
        {surOuvrirExterne ? (
          <button
            type="button"
            className="velmor-bouton"
            title="Ouvrir dans une application PDF externe (facultatif)"
            data-testid="apercu-ouvrir-externe"
            onClick={surOuvrirExterne}
          >
            Externe
          </button>
        ) : null}
      </div>
    </div>
  );
}
