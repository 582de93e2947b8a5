// The home dashboard's per-module counters, read again whenever the frame asks (arrival home, changed
// data); a later read always wins over an earlier one still running.

import { useCallback, useEffect, useRef, useState } from 'react';
import { lireCompteursModules, type CompteursModules } from './compteurs';

export function useCompteurs(): [CompteursModules | null, () => void] {
  const [compteurs, setCompteurs] = useState<CompteursModules | null>(null);
  const generation = useRef(0);
  const rafraichir = useCallback(() => {
    const numero = ++generation.current;
    lireCompteursModules().then(
      (lus) => numero === generation.current && setCompteurs(lus),
      () => numero === generation.current && setCompteurs((avant) => avant),
    );
  }, []);
  useEffect(() => {
    rafraichir();
    return () => {
      // Not a DOM ref: moving the generation on is what makes a read still running arrive too late.
      // eslint-disable-next-line react-hooks/exhaustive-deps
      generation.current++;
    };
  }, [rafraichir]);
  return [compteurs, rafraichir];
}
