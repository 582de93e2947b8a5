// The records a report is gathered from, read once when the report dialog opens, through the source the
// screen works with (the local store, or the host's tables in a collaborator's browser).

import { catalogueModules, type SourceFiches } from '../../core';
import { champsDuRole } from './champsRapport';
import { grouperNomsClients, type GroupeClient } from './correspondanceClient';
import { jourDeDate } from './mois';
import type { FichesModules } from './rassemblerRapport';

export async function lireFichesModules(source: Pick<SourceFiches, 'lireFiches'>): Promise<FichesModules> {
  const [module1, module2, module3, module4, module5] = await Promise.all(catalogueModules.map((module) => source.lireFiches(module.table)));
  return { module1, module2, module3, module4, module5 };
}

/** The clients' whole names, from every field that holds one (contracts, posts, contact cards), grouped by spelling. */
export function groupesClients(fiches: FichesModules): GroupeClient[] {
  return grouperNomsClients(champsDuRole('nomClient').flatMap(({ module, cle }) => fiches[module].map((fiche) => fiche[cle])));
}

/** The years the records' dates fall in, with the current year, in order. */
export function anneesProposees(fiches: FichesModules, anneeCourante: number): number[] {
  const annees = new Set<number>([anneeCourante]);
  for (const { module, cle } of champsDuRole('dateReference')) {
    for (const fiche of fiches[module]) {
      const jour = jourDeDate(fiche[cle]);
      if (jour !== null) annees.add(new Date(jour * 86_400_000).getUTCFullYear());
    }
  }
  return [...annees].sort((a, b) => a - b);
}
