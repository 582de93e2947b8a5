// The per-window session key: the id of the unlocked account, kept in the window's session store so that a
// reload of the interface stays unlocked, while a new start of the application asks for the PIN again.

import { ecrireCle, lireCle, retirerCle, stockageFenetre, type StockageCleValeur } from '../../core';

export const CLE_SESSION = 'velmor-session-uid';

export function lireCleSession(stockage: StockageCleValeur | null = stockageFenetre()): string | null {
  return lireCle(stockage, CLE_SESSION);
}

export function ecrireCleSession(compteId: string, stockage: StockageCleValeur | null = stockageFenetre()): void {
  ecrireCle(stockage, CLE_SESSION, compteId);
}

export function retirerCleSession(stockage: StockageCleValeur | null = stockageFenetre()): void {
  retirerCle(stockage, CLE_SESSION);
}
