// The bearer token of the LAN session, kept in the per-window store: a reload of the tab keeps the
// collaborator signed in, closing the tab forgets the session.

import { ecrireCle, lireCle, retirerCle, stockageFenetre } from '../../core';

export const CLE_JETON = 'velmor-wifi-secondary-token';

export function lireJeton(): string | null {
  const jeton = lireCle(stockageFenetre(), CLE_JETON);
  return jeton ? jeton : null;
}

export function ecrireJeton(jeton: string): void {
  ecrireCle(stockageFenetre(), CLE_JETON, jeton);
}

export function retirerJeton(): void {
  retirerCle(stockageFenetre(), CLE_JETON);
}
