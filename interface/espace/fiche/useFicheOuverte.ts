// The record the sheet shows. It follows the list: each reload shows the record's newest version (a
// collaborator's list reloads when the host's tables change), and deleting it closes the sheet.

import { useState } from 'react';
import type { Fiche } from '../../core';

export interface FicheOuverte {
  fiche: Fiche | null;
  ouvrir(fiche: Fiche): void;
  fermer(): void;
  /** After a reload: the newest version of the shown record; a record no longer listed stays as shown. */
  suivre(lues: readonly Fiche[]): void;
  /** After a deletion: closes the sheet when its record was among `ids`. */
  oublier(ids: readonly string[]): void;
}

export function useFicheOuverte(): FicheOuverte {
  const [fiche, setFiche] = useState<Fiche | null>(null);
  return {
    fiche,
    ouvrir: setFiche,
    fermer: () => setFiche(null),
    suivre: (lues) => setFiche((ouverte) => (ouverte ? (lues.find((lue) => lue.id === ouverte.id) ?? ouverte) : ouverte)),
    oublier: (ids) => setFiche((ouverte) => (ouverte && ids.includes(String(ouverte.id)) ? null : ouverte)),
  };
}
