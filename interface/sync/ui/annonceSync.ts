// The last message of a sync action (export, import, conflict settled). Conflicts are settled in the
// shell's dialog, which has no message box of its own, while the user who imported the package is still
// on the team screen: both write the same message, so the result of a resolution shows where the
// import's result showed. A collaborator's banner shows it too.

import { magasinDeModule, useMagasin, type Annonce } from '../../ui';

export const annonceSync = magasinDeModule<Annonce | null>(() => null);

const AUCUNE: Annonce = { texte: '', issue: null };

export function effacerAnnonceSync(): void {
  annonceSync.ecrire(null);
}

/** The message as it stands; its text is empty when there is none. */
export function useAnnonceSync(): Annonce {
  return useMagasin(annonceSync) ?? AUCUNE;
}
