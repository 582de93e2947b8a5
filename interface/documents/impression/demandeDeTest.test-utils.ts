// A small list statement for the printing and viewer tests: three records, a totals row, a profile.

import { structureParDefaut, type Structure } from '../../core';
import type { DemandeDocument } from '../types';

export const PIXEL_PNG = 'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==';

export function structureDeTest(changements: Partial<Structure> = {}): Structure {
  return {
    ...structureParDefaut(),
    nomOrganisme: 'Agence Lumière',
    niveaux: ['Direction commerciale'],
    mentionsDroite: 'RCCM CG-BZV-01\nTél. 06 000 00 00',
    villeSignature: 'Pointe-Noire',
    ...changements,
  };
}

export function lignesNumerotees(nombre: number): string[][] {
  return Array.from({ length: nombre }, (_, i) => [`Client ${i + 1}`, `${(i + 1) * 1000} FCFA`]);
}

export function demandeDeTest(changements: Partial<DemandeDocument> = {}): DemandeDocument {
  return {
    titre: 'État — Contrats',
    dateDocument: '14/03/2026',
    structure: structureDeTest(),
    entetes: ['Client', 'Montant'],
    lignes: [
      ['Awa', '120 000 FCFA'],
      ['Boris', '240 000 FCFA'],
      ['Chantal', '100 000 FCFA'],
    ],
    ligneTotaux: ['TOTAL (3)', '460 000 FCFA'],
    alignements: ['left', 'right'],
    signable: true,
    orientation: 'landscape',
    ...changements,
  };
}
