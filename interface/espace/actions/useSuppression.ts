// Deleting records: asked from the selection bar, the record sheet or the row menu, confirmed in a
// dialog that names what goes. The role is checked when the deletion is asked and again when it is
// confirmed (the role may have changed while the dialog was open); a second confirmation while one runs
// does nothing.

import { useState } from 'react';
import type { SourceFiches } from '../../core';
import type { DroitsEspace } from '../contexte';
import type { SuitesAction } from './suitesAction';
import { MESSAGES_ESPACE, texteSuppressionFaite } from '../textes';

export interface DemandeSuppression {
  ids: string[];
  /** Names what will be deleted in the dialog. */
  nom: string;
}

export interface Suppression {
  /** The deletion waiting for confirmation: its dialog is open. */
  demande: DemandeSuppression | null;
  enCours: boolean;
  demander(ids: string[], nom: string): void;
  annuler(): void;
  confirmer(): Promise<void>;
}

/** `surSupprimees` lets the screen drop the deleted records from what it shows, before the reload. */
export function useSuppression(
  table: string,
  source: SourceFiches,
  droits: DroitsEspace,
  suites: SuitesAction,
  surSupprimees: (ids: readonly string[]) => void,
): Suppression {
  const [demande, setDemande] = useState<DemandeSuppression | null>(null);
  const [enCours, setEnCours] = useState(false);

  const confirmer = async () => {
    if (!demande || enCours) return;
    if (!droits.peutSupprimer) {
      setDemande(null);
      suites.annoncerEchec(MESSAGES_ESPACE.suppressionRefusee);
      return;
    }
    setEnCours(true);
    try {
      const { ids } = demande;
      const resultat = await source.supprimerFiches(table, ids);
      setDemande(null);
      if (!resultat.ok) {
        suites.annoncerEchec(resultat.message || MESSAGES_ESPACE.suppressionRefuseeHote);
        return;
      }
      surSupprimees(ids);
      await suites.recharger();
      suites.signalerModification();
      suites.annoncerReussite(texteSuppressionFaite(ids.length));
    } finally {
      setEnCours(false);
    }
  };

  return {
    demande,
    enCours,
    demander: (ids, nom) => {
      if (!droits.peutSupprimer) {
        suites.annoncerEchec(MESSAGES_ESPACE.suppressionRefusee);
        return;
      }
      setDemande({ ids, nom });
    },
    annuler: () => setDemande(null),
    confirmer,
  };
}
