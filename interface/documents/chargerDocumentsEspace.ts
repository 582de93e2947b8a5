// Loads the workspace's document functions once; a failed load (a chunk missing after an update) is not
// kept, so the next click tries again.

export type DocumentsEspace = typeof import('./documentsEspace');

let chargement: Promise<DocumentsEspace> | null = null;

export function chargerDocumentsEspace(): Promise<DocumentsEspace> {
  if (!chargement) {
    chargement = import('./documentsEspace').catch((erreur: unknown) => {
      chargement = null;
      throw erreur;
    });
  }
  return chargement;
}
