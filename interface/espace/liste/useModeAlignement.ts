// The alignment mode of the module list: on or off, the targeted cell and the scope the toolbar writes
// to. Each toolbar button writes the module's layout at once (useMiseEnPage); entering another module
// starts with the mode off and nothing targeted, as the workspace is mounted afresh.

import { useState } from 'react';
import type { StyleCellule } from '../../documents';
import type { DefinitionModule, Fiche } from '../../core';
import { appliquerReglage, estEntete, type CibleAlignement, type PorteeAlignement } from './alignementListe';
import type { MiseEnPageModule } from '../actions/useMiseEnPage';

export interface ModeAlignement {
  actif: boolean;
  /** The target, its row number following the row's place in the shown list. */
  cible: CibleAlignement | null;
  portee: PorteeAlignement;
  basculer(): void;
  /** Targets a cell (scope `Cellule`) or a header (scope `Colonne`); `activer` also switches the mode on. */
  cibler(cible: CibleAlignement, activer?: boolean): void;
  choisirPortee(portee: PorteeAlignement): void;
  regler(patch: StyleCellule): void;
  reinitialiser(): void;
}

export function useModeAlignement(module: DefinitionModule, listees: readonly Fiche[], miseEnPage: MiseEnPageModule): ModeAlignement {
  const [actif, setActif] = useState(false);
  const [cibleRetenue, setCible] = useState<CibleAlignement | null>(null);
  const [portee, setPortee] = useState<PorteeAlignement>('Cellule');

  // A sort or a search moves the targeted row: its number is its place in the list shown now.
  let cible = cibleRetenue;
  if (cible && !estEntete(cible)) {
    const position = listees.findIndex((fiche) => String(fiche.id) === cible?.idLigne);
    if (position >= 0 && position + 1 !== cible.numeroLigne) cible = { ...cible, numeroLigne: position + 1 };
  }

  const cibler = (nouvelle: CibleAlignement, activer = false) => {
    setCible(nouvelle);
    setPortee(estEntete(nouvelle) ? 'Colonne' : 'Cellule');
    if (activer) setActif(true);
  };

  return {
    actif,
    cible,
    portee,
    basculer: () => {
      if (!actif && !cible && listees.length > 0 && module.colonnes.length > 0) {
        cibler({ idLigne: String(listees[0].id), cleColonne: module.colonnes[0], numeroLigne: 1 });
      }
      setActif(!actif);
    },
    cibler,
    choisirPortee: setPortee,
    regler: (patch) => {
      const nouvelle = appliquerReglage(miseEnPage.miseEnPage, cible, portee, patch);
      if (nouvelle) miseEnPage.enregistrer(nouvelle);
    },
    reinitialiser: miseEnPage.reinitialiser,
  };
}
