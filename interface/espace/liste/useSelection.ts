// The records ticked in the list. The selection is kept by id across searches and filters: a record
// hidden by the filter stays selected, so a grouped deletion may reach records no longer in view.

import { useState } from 'react';
import type { Fiche } from '../../core';

/** True when the list is not empty and every listed record is selected. */
export function toutesChoisies(listees: readonly Fiche[], selection: ReadonlySet<string>): boolean {
  return listees.length > 0 && listees.every((fiche) => selection.has(String(fiche.id)));
}

export interface Selection {
  ids: ReadonlySet<string>;
  choisir(id: string, choisie: boolean): void;
  /** Selects every listed record, or clears the selection when they are all selected already. */
  basculerTout(): void;
  /** Drops deleted records. */
  retirer(ids: readonly string[]): void;
}

export function useSelection(listees: readonly Fiche[]): Selection {
  const [ids, setIds] = useState<ReadonlySet<string>>(() => new Set());
  return {
    ids,
    choisir: (id, choisie) =>
      setIds((avant) => {
        const suivante = new Set(avant);
        if (choisie) suivante.add(id);
        else suivante.delete(id);
        return suivante;
      }),
    basculerTout: () => setIds((avant) => (toutesChoisies(listees, avant) ? new Set() : new Set([...avant, ...listees.map((fiche) => String(fiche.id))]))),
    retirer: (retirees) => setIds((avant) => new Set([...avant].filter((id) => !retirees.includes(id)))),
  };
}
