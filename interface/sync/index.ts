// Synchronisation between installations that cannot reach each other: packages of records and
// deletions carried as JSON files, their import (previewed, then applied), and the queue of version
// conflicts that the user settles one by one (package conflicts, and the LAN conflicts of a
// collaborator's browser).

export type { SourceConflit, ChoixConflit, ConflitSync, ComptesImport, LigneApercu, PlanImport, ApercuImport, EchecImport, ResultatSync } from './types';
export type { MESSAGE_PAQUET_INVALIDE } from './paquets/format';
export type { exporterPaquetSync } from './paquets/export';
export type { preparerImportPaquet, appliquerImportPaquet } from './paquets/import';
export type { comparerPaquet, ResultatComparaison } from './paquets/comparaison';
export { fileConflits, type FileConflits } from './conflits/file';
export { type resoudreConflit, messageResolution, type champsIgnoresConflit } from './conflits/resolution';

export { versionDe } from './paquets/comparaison';
export { AlerteSauvegardeAuto } from './sauvegarde-auto/AlerteSauvegardeAuto';
export { carteSauvegardesAuto, useSauvegardesAuto } from './sauvegarde-auto/index';
export { BoutonsSauvegarde } from './sauvegarde/index';
export { effacerAnnonceSync, useAnnonceSync } from './ui/annonceSync';
export { BoutonsPaquetsSync, ConflitsSync } from './ui/index';
