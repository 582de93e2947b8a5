// The blank field form: a numbered grid of the module's fields, printed to collect data on paper and
// type it into the application later.

import { type Structure, type DefinitionModule, dateDuJour } from '../../core';
import { geometriePage } from '../mise-en-page/geometrie';
import { lireOrientation } from '../mise-en-page/stockagePreferences';
import type { DemandeDocument, Orientation } from '../types';
import { exporterPdf, type DependancesExport, type ResultatExportPdf } from './exportPdf';

/** Rows of the form: fewer across, where the rows are wider but the page shorter. */
export const LIGNES_FICHE_VIERGE: Readonly<Record<Orientation, number>> = { portrait: 12, landscape: 10 };

export function titreFicheVierge(module: DefinitionModule): string {
  return 'Fiche de saisie vierge — ' + module.nom;
}

export function nomFichierFicheVierge(moduleId: string, orientation: Orientation): string {
  return `fiche-vierge-${moduleId}-${orientation}.pdf`;
}

/**
 * "Repère" numbers the line, "Reporté" is a box ticked once the line has been typed in, and "Réf. app"
 * receives by hand the reference the application gave it. Computed fields are left out: the application
 * works them out.
 */
export function demandeFicheVierge(module: DefinitionModule, structure: Structure, orientation: Orientation): DemandeDocument {
  const champs = module.champs.filter((champ) => champ.type !== 'calcule').slice(0, geometriePage(orientation).maxChampsVierge);
  const lignes = Array.from({ length: LIGNES_FICHE_VIERGE[orientation] }, (_, i) => [String(i + 1), ...champs.map(() => ''), '[ ]', '']);
  return {
    titre: titreFicheVierge(module),
    dateDocument: dateDuJour(),
    structure,
    entetes: ['Repère', ...champs.map((champ) => champ.libelle), 'Reporté', 'Réf. app'],
    lignes,
    densiteTableau: 'normal',
    signable: false,
    orientation,
  };
}

/** Saves the module's blank form; without an orientation, the one stored for blank forms. */
export async function genererFicheVierge(
  module: DefinitionModule,
  structure: Structure,
  orientation?: Orientation,
  dependances?: DependancesExport,
): Promise<ResultatExportPdf> {
  const choisie = orientation ?? lireOrientation('vierge');
  return exporterPdf(demandeFicheVierge(module, structure, choisie), nomFichierFicheVierge(module.id, choisie), false, dependances);
}
