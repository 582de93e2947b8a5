// What the settings screen says in its message box, apart from the profile's own default message and
// the backup's messages (each kept beside the operation that produces it).

import { libelleOrientation } from '../../documents/mise-en-page/geometrie';
import type { Orientation, TypeDocument } from '../../documents/types';

export const MESSAGES_PARAMETRES = Object.freeze({
  visuelImporte: 'Visuel importé et activé pour vos documents A4.',
  imageIllisible: 'Impossible de charger ce fichier image.',
  imageRefusee: 'Image refusée : choisissez un fichier PNG, JPEG ou WebP de 2 Mo au plus.',
  retourManuscrit: 'Retour au manuscrit activé : vos documents laissent un espace libre pour signature manuelle.',
  orientationsRetablies: 'Orientations recommandées rétablies pour les fiches, listes et formulaires vierges.',
  echecExemples: 'Action impossible sur les exemples : ',
});

export function messageExemplesCrees(nombre: number): string {
  return `${nombre} exemples créés.`;
}

export function messageExemplesSupprimes(nombre: number): string {
  return `${nombre} exemples supprimés (vos fiches réelles sont préservées).`;
}

/** How the orientation card names each kind of document it sets. */
export const DOCUMENTS_ORIENTATION: readonly { type: TypeDocument; libelle: string }[] = Object.freeze([
  { type: 'fiche', libelle: 'Fiches détaillées' },
  { type: 'liste', libelle: 'Listes et états' },
  { type: 'vierge', libelle: 'Formulaires vierges' },
]);

export function messageOrientation(type: TypeDocument, orientation: Orientation): string {
  const libelle = DOCUMENTS_ORIENTATION.find((document) => document.type === type)?.libelle ?? type;
  return `Orientation par défaut enregistrée — ${libelle} : ${libelleOrientation(orientation)}.`;
}

/** "Hauteur (44 px)", "Écart libellé (2 dp)": the slider's name with its current value. */
export function libelleCurseur(nom: string, valeur: number, compact: boolean): string {
  return `${nom} (${valeur} ${compact ? 'dp' : 'px'})`;
}
