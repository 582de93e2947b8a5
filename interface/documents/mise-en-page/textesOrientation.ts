// What the orientation card of the settings screen says.

import { libelleOrientation } from './geometrie';
import type { Orientation, TypeDocument } from '../types';

export const MESSAGE_ORIENTATIONS_RETABLIES = 'Orientations recommandées rétablies pour les fiches, listes et formulaires vierges.';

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
