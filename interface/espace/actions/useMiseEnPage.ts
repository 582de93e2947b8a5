// The module's table layout as the workspace holds it: read when the module is entered, and replaced by
// the copy each write returns, so the list, the toolbar and the documents draw what is stored.

import { useState } from 'react';
import { type MiseEnPageTableau, enregistrerMiseEnPage, lireMiseEnPage, reinitialiserMiseEnPage } from '../../documents';

export interface MiseEnPageModule {
  miseEnPage: MiseEnPageTableau;
  /** Stores the layout at once and keeps the stored copy. */
  enregistrer(miseEnPage: MiseEnPageTableau): void;
  reinitialiser(): void;
}

export function useMiseEnPage(moduleId: string): MiseEnPageModule {
  const [etat, setEtat] = useState(() => ({ moduleId, miseEnPage: lireMiseEnPage(moduleId) }));
  // Another module: its own layout, read before anything is drawn with the previous one.
  const courant = etat.moduleId === moduleId ? etat : { moduleId, miseEnPage: lireMiseEnPage(moduleId) };
  if (courant !== etat) setEtat(courant);
  return {
    miseEnPage: courant.miseEnPage,
    enregistrer: (miseEnPage) => setEtat({ moduleId, miseEnPage: enregistrerMiseEnPage(moduleId, miseEnPage) }),
    reinitialiser: () => setEtat({ moduleId, miseEnPage: reinitialiserMiseEnPage(moduleId) }),
  };
}
