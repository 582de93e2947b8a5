// Pairs of dates that bound a period (a contract runs from its start to its due date). A period that
// ends before it starts is most likely a typing slip, but not always a wrong record (a contract entered
// after the fact, a date still to be confirmed): the form warns under the end date while the dates are
// in that order and saves anyway. Stored values and the save checks do not depend on this table.

import type { DefinitionModule } from '../catalogue/types';
import { validerDateFr } from '../valeurs/dates';
import type { Valeurs } from './valeurs';

export interface Periode {
  /** Key of the date field that opens the period. */
  debut: string;
  /** Key of the date field that closes it; the warning shows under this field. */
  fin: string;
  /** Shown while `fin` is before `debut`. */
  avertissement: string;
}

/** The periods of each module, by module id. */
export const PERIODES_MODULES: Readonly<Record<string, readonly Periode[]>> = {
  module1: [{ debut: 'date_debut', fin: 'date_renouvellement', avertissement: "La date d'échéance est antérieure à la date de début." }],
};

/** The warnings of the values, by the key of the field they show under; empty when none applies. */
export function avertissementsPeriodes(module: DefinitionModule, valeurs: Readonly<Valeurs>): Record<string, string> {
  const avertissements: Record<string, string> = {};
  for (const { debut, fin, avertissement } of PERIODES_MODULES[module.id] ?? []) {
    const isoDebut = validerDateFr(valeurs[debut]).iso;
    const isoFin = validerDateFr(valeurs[fin]).iso;
    // ISO dates compare as text; an incomplete or invalid date has its own message and no warning.
    if (isoDebut && isoFin && isoFin < isoDebut) avertissements[fin] = avertissement;
  }
  return avertissements;
}
