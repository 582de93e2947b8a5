// CSV export of the listed records and import of a chosen file, with the import's progress. One import
// at a time: a file chosen while one runs is ignored.

import { useState } from 'react';
import {
  type DefinitionModule,
  type Fiche,
  exporterCsv,
  importerCsv,
  lireTexteCsv,
  MESSAGE_CSV_ILLISIBLE,
  MESSAGE_IMPORT_REFUSE,
  type SourceFiches,
} from '../../core';
import type { DroitsEspace } from '../contexte';
import type { SuitesAction } from './suitesAction';

/**
 * Minimum time between two progress updates of a long import: the bar moves smoothly without a render
 * for every group of rows saved.
 */
const INTERVALLE_PROGRESSION_MS = 100;

/** Rows done and total; a total of 0 while the file is still being read. */
export interface ProgressionImport {
  faites: number;
  total: number;
}

export interface EchangeCsv {
  /** The running import, or null. */
  progression: ProgressionImport | null;
  importer(fichier: File): Promise<void>;
  exporter(listees: readonly Fiche[]): Promise<void>;
}

export function useEchangeCsv(module: DefinitionModule, source: SourceFiches, droits: DroitsEspace, horloge: () => Date, suites: SuitesAction): EchangeCsv {
  const [progression, setProgression] = useState<ProgressionImport | null>(null);

  const exporter = async (listees: readonly Fiche[]) => {
    if (listees.length === 0) return;
    const resultat = await exporterCsv(module, listees, horloge());
    if (resultat.ok) suites.annoncerReussite(resultat.message);
    else suites.annoncerEchec(resultat.message);
  };

  const importer = async (fichier: File) => {
    if (!droits.peutEcrire) {
      suites.annoncerEchec(MESSAGE_IMPORT_REFUSE);
      return;
    }
    if (progression) return;
    setProgression({ faites: 0, total: 0 });
    try {
      let texte: string | null = null;
      try {
        texte = lireTexteCsv(new Uint8Array(await fichier.arrayBuffer()));
      } catch {
        texte = null;
      }
      if (texte === null) {
        suites.annoncerEchec(MESSAGE_CSV_ILLISIBLE);
        return;
      }
      let derniere = 0;
      // Rows of the file, once it has been read: 0 while it has not been, or could not be.
      let lignes = 0;
      const resultat = await importerCsv(module, texte, source, {
        horloge,
        surProgression: (faites, total) => {
          lignes = total;
          const instant = performance.now();
          if (faites === total || instant - derniere >= INTERVALLE_PROGRESSION_MS) {
            derniere = instant;
            setProgression({ faites, total });
          }
        },
      });
      if (resultat.importees > 0) {
        await suites.recharger();
        suites.signalerModification();
      }
      // A success only when every row of the file was saved as it was written: a file not read, rows
      // refused, values kept as written or a store that failed half-way leave a message that stays until
      // the user has read it.
      const aVerifier = (resultat.aVerifier?.length ?? 0) > 0;
      if (resultat.importees > 0 && resultat.importees === lignes && !aVerifier) suites.annoncerReussite(resultat.message);
      else suites.annoncerEchec(resultat.message);
    } finally {
      setProgression(null);
    }
  };

  return { progression, importer, exporter };
}
