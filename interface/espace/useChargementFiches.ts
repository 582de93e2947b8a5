// Reading a module's records: on entry, whenever the source reports a change (a collaborator's source
// when the host's tables change), and on demand after a save, a deletion or an import. Reads may
// overlap; each one is numbered and only the latest may change the screen, so a slow earlier read never
// replaces a newer list.

import { useCallback, useEffect, useRef, useState } from 'react';
import type { Fiche, SourceFiches } from '../core';
import { ordonnerParModification } from './liste/recherche';
import { MESSAGES_ESPACE } from './textes';

export interface ChargementFiches {
  /** Newest change first; null until the first read ends. */
  fiches: Fiche[] | null;
  charger(): Promise<void>;
}

/** `surLues` receives every list read that wins, so that an open sheet can show its record's newest version. */
export function useChargementFiches(
  table: string,
  source: SourceFiches,
  annoncerEchec: (message: string) => void,
  surLues: (lues: readonly Fiche[]) => void,
): ChargementFiches {
  const [fiches, setFiches] = useState<Fiche[] | null>(null);
  const rappels = useRef({ annoncerEchec, surLues });
  rappels.current = { annoncerEchec, surLues };
  const generation = useRef(0);

  const charger = useCallback(async () => {
    const numero = ++generation.current;
    try {
      const lues = ordonnerParModification(await source.lireFiches(table));
      if (numero !== generation.current) return;
      setFiches(lues);
      rappels.current.surLues(lues);
    } catch {
      if (numero !== generation.current) return;
      setFiches((avant) => avant ?? []);
      rappels.current.annoncerEchec(MESSAGES_ESPACE.lectureImpossible);
    }
  }, [source, table]);

  useEffect(() => {
    void charger();
    return source.surChangement?.(() => void charger());
  }, [charger, source]);

  return { fiches, charger };
}
