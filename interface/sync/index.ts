// Synchronisation between installations that cannot reach each other: packages of records and
// deletions carried as JSON files, their import (previewed, then applied), and the queue of version
// conflicts that the user settles one by one (package conflicts, and the LAN conflicts of a
// collaborator's browser).

export type { ChoixConflit, ConflitSync, ResultatSync } from './types';
export { fileConflits } from './conflits/file';
export { messageResolution } from './conflits/resolution';

export { versionDe } from './paquets/comparaison';
export { AlerteSauvegardeAuto } from './sauvegarde-auto/AlerteSauvegardeAuto';
export { carteSauvegardesAuto, useSauvegardesAuto } from './sauvegarde-auto/index';
export { BoutonsSauvegarde } from './sauvegarde/index';
export { effacerAnnonceSync, useAnnonceSync } from './ui/annonceSync';
export { BoutonsPaquetsSync, ConflitsSync } from './ui/index';
