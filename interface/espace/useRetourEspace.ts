// What a back request closes inside the workspace, one thing per request, in this order: the
// unsaved-changes dialog, the tools drawer, the deletion dialog, the A4 preview, a row's action sheet,
// then the sub-view (the form, which asks first when it holds changes, or the sheet). With none of them open the
// workspace registers nothing and the frame walks its history.
//
// The back stack runs the newest closer of a rank, which is not this order: the tools drawer can be
// open under a deletion dialog or an action sheet opened after it, and still closes first. So only the
// first open thing in the order registers; when it closes, the next one takes its place.

import { useRetour } from '../ui';

export interface Fermeture {
  ouvert: boolean;
  fermer(): void;
}

export interface FermeturesEspace {
  protection: Fermeture;
  outils: Fermeture;
  suppression: Fermeture;
  apercu: Fermeture;
  menuLigne: Fermeture;
  sousVue: Fermeture;
}

const ORDRE_RETOUR: readonly (keyof FermeturesEspace)[] = ['protection', 'outils', 'suppression', 'apercu', 'menuLigne', 'sousVue'];

export function useRetourEspace(fermetures: FermeturesEspace): void {
  const premiere = ORDRE_RETOUR.find((cle) => fermetures[cle].ouvert);
  useRetour(premiere === 'protection', fermetures.protection.fermer);
  useRetour(premiere === 'outils', fermetures.outils.fermer);
  useRetour(premiere === 'suppression', fermetures.suppression.fermer);
  useRetour(premiere === 'apercu', fermetures.apercu.fermer);
  useRetour(premiere === 'menuLigne', fermetures.menuLigne.fermer);
  useRetour(premiere === 'sousVue', fermetures.sousVue.fermer);
}
