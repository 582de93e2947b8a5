// Which view of the post calendar an account last chose, kept with the other small display preferences
// in the web view's persistent key-value store: the list unless the account chose a calendar. A store
// that fails is never reported; the view chosen stays for the life of the screen.

import { ecrireCle, lireCle, stockagePersistant, type StockageCleValeur } from '../../core';

export type VueCalendrier = 'liste' | 'mois' | 'semaine';

export const VUES_CALENDRIER: readonly { vue: VueCalendrier; libelle: string }[] = [
  { vue: 'liste', libelle: 'Liste' },
  { vue: 'mois', libelle: 'Mois' },
  { vue: 'semaine', libelle: 'Semaine' },
];

export function cleVueCalendrier(moduleId: string, utilisateur: string): string {
  return `velmor-vue-calendrier-${moduleId}-${utilisateur}`;
}

export function lireVueCalendrier(moduleId: string, utilisateur: string, stockage: StockageCleValeur | null = stockagePersistant()): VueCalendrier {
  const lue = lireCle(stockage, cleVueCalendrier(moduleId, utilisateur));
  return VUES_CALENDRIER.find(({ vue }) => vue === lue)?.vue ?? 'liste';
}

export function memoriserVueCalendrier(
  moduleId: string,
  utilisateur: string,
  vue: VueCalendrier,
  stockage: StockageCleValeur | null = stockagePersistant(),
): void {
  ecrireCle(stockage, cleVueCalendrier(moduleId, utilisateur), vue);
}
