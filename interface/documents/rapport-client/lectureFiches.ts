// The records a report is gathered from, read once when the report dialog opens, through the source the
// screen works with (the local store, or the host's tables in a collaborator's browser).

import { catalogueModules } from '../../core';
import type { Fiche } from '../../core';
import type { SourceFiches } from '../../core';
import { grouperNomsClients, type GroupeClient } from './correspondanceClient';
import { jourDeDate } from './mois';
import type { FichesModules } from './rassemblerRapport';

export async function lireFichesModules(source: Pick<SourceFiches, 'lireFiches'>): Promise<FichesModules> {
  const [module1, module2, module3, module4, module5] = await Promise.all(catalogueModules.map((module) => source.lireFiches(module.table)));
  return { module1, module2, module3, module4, module5 };
}

/** Where each module names its client as a whole name: contracts, posts, contact cards. */
export const CHAMPS_NOM_CLIENT = [
  ['module1', 'nom_client'],
  ['module2', 'nom_marque'],
  ['module4', 'nom_complet'],
] as const;

export function groupesClients(fiches: FichesModules): GroupeClient[] {
  return grouperNomsClients(CHAMPS_NOM_CLIENT.flatMap(([module, cle]) => fiches[module].map((fiche) => fiche[cle])));
}

const DATES = [
  ['module1', 'date_debut'],
  ['module2', 'date_publication'],
  ['module3', 'date_lancement'],
  ['module5', 'date_operation'],
] as const;

/** The years the records' dates fall in, with the current year, in order. */
export function anneesProposees(fiches: FichesModules, anneeCourante: number): number[] {
  const annees = new Set<number>([anneeCourante]);
  for (const [module, cle] of DATES) {
    for (const fiche of fiches[module] as readonly Fiche[]) {
      const jour = jourDeDate(fiche[cle]);
      if (jour !== null) annees.add(new Date(jour * 86_400_000).getUTCFullYear());
    }
  }
  return [...annees].sort((a, b) => a - b);
}
