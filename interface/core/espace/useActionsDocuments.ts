// The document actions the workspace offers: the orientations of list and record documents, the
// alignment mode, the A4 preview, the blank form, printing and PDF, from the tool bar, the selection bar,
// the record sheet and a row's action sheet. None is available yet, so every one of these controls is
// drawn disabled. This hook is the one place that makes them work: the controls only read what it gives.

import type { Fiche } from '../catalogue/types';

export type Orientation = 'portrait' | 'paysage';

/** One action as its control shows it. */
export interface ActionDocument<Arguments extends unknown[] = []> {
  /** False while the action cannot run: its control is disabled. */
  disponible: boolean;
  lancer(...args: Arguments): void;
}

/** The orientation selector of one kind of document. */
export interface ChoixOrientation {
  valeur: Orientation;
  modifiable: boolean;
  changer(orientation: Orientation): void;
}

export interface ActionsDocuments {
  // Tool bar: list documents.
  orientationListe: ChoixOrientation;
  alignement: ActionDocument;
  apercuListe: ActionDocument;
  ficheVierge: ActionDocument;
  // Selection bar.
  pdfSelection: ActionDocument<[ids: readonly string[]]>;
  // Record sheet.
  orientationFiche: ChoixOrientation;
  apercuFiche: ActionDocument<[fiche: Fiche]>;
  imprimerFiche: ActionDocument<[fiche: Fiche]>;
  pdfFiche: ActionDocument<[fiche: Fiche]>;
  // A row's action sheet.
  apercuLigne: ActionDocument<[fiche: Fiche]>;
  imprimerLigne: ActionDocument<[fiche: Fiche]>;
}

const INDISPONIBLE: ActionDocument<never[]> = { disponible: false, lancer: () => {} };

const orientationFixe = (valeur: Orientation): ChoixOrientation => ({ valeur, modifiable: false, changer: () => {} });

const AUCUNE_ACTION: ActionsDocuments = {
  orientationListe: orientationFixe('paysage'),
  alignement: INDISPONIBLE,
  apercuListe: INDISPONIBLE,
  ficheVierge: INDISPONIBLE,
  pdfSelection: INDISPONIBLE,
  orientationFiche: orientationFixe('portrait'),
  apercuFiche: INDISPONIBLE,
  imprimerFiche: INDISPONIBLE,
  pdfFiche: INDISPONIBLE,
  apercuLigne: INDISPONIBLE,
  imprimerLigne: INDISPONIBLE,
};

export function useActionsDocuments(): ActionsDocuments {
  return AUCUNE_ACTION;
}
