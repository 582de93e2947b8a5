// The records a collaborator sees: the module tables last received from the server, with the changes
// still waiting in the offline queue laid over them, so that an offline save shows as made.

import { tablesModules, type Fiche } from '../../core';
import type { RequeteMutation, TablesCollaborateur } from './types';

function estFiche(valeur: unknown): valeur is Fiche {
  return typeof valeur === 'object' && valeur !== null && !Array.isArray(valeur);
}

/** A copy of each module table received (a table missing or not a list is empty); other keys are ignored. */
export function tablesRecues(recues: Record<string, unknown>): TablesCollaborateur {
  const tables: TablesCollaborateur = {};
  for (const table of tablesModules) {
    const liste = recues[table];
    tables[table] = Array.isArray(liste) ? liste.filter(estFiche) : [];
  }
  return tables;
}

/**
 * The tables with one queued change applied: an upsert replaces the record with the same id or, when
 * there is none, goes first in the list; a delete removes the records with that id. Only the changed
 * table is a new list.
 */
export function appliquerRequete(tables: TablesCollaborateur, requete: RequeteMutation): TablesCollaborateur {
  const liste = tables[requete.table];
  if (!liste) return tables;
  if (requete.type === 'upsert' && requete.record) {
    const fiche = requete.record;
    const present = liste.some((autre) => autre.id === fiche.id);
    const suivante = present ? liste.map((autre) => (autre.id === fiche.id ? fiche : autre)) : [fiche, ...liste];
    return { ...tables, [requete.table]: suivante };
  }
  if (requete.type === 'delete' && typeof requete.id === 'string') {
    return { ...tables, [requete.table]: liste.filter((autre) => autre.id !== requete.id) };
  }
  return tables;
}

/** The tables with every queued change applied in order. */
export function appliquerFile(tables: TablesCollaborateur, file: readonly RequeteMutation[]): TablesCollaborateur {
  return file.reduce(appliquerRequete, tables);
}
