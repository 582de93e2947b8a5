// The last message of a sync action (export, import, conflict settled). Conflicts are settled in the
// shell's dialog, which has no message box of its own, while the user who imported the package is still
// on the team screen: both read the same announcement, so the result of a resolution shows where the
// import's result showed.

import { useSyncExternalStore } from 'react';

export interface AnnonceSync {
  texte: string;
  echec: boolean;
}

const AUCUNE: AnnonceSync = { texte: '', echec: false };

let courante: AnnonceSync = AUCUNE;
const abonnes = new Set<() => void>();

export function annoncerSync(texte: string, echec = false): void {
  courante = { texte, echec };
  for (const rappel of abonnes) rappel();
}

export function effacerAnnonceSync(): void {
  annoncerSync('');
}

function abonner(rappel: () => void): () => void {
  abonnes.add(rappel);
  return () => abonnes.delete(rappel);
}

export function useAnnonceSync(): AnnonceSync {
  return useSyncExternalStore(abonner, () => courante);
}
