// Light and dark themes, remembered for the machine and for each account.

import { ecrireCle, lireCle, stockagePersistant, type StockageCleValeur } from '../../core';

export type Theme = 'clair' | 'sombre';

export const CLE_THEME = 'velmor-theme';

function cleCompte(compteId: string): string {
  return `${CLE_THEME}-${compteId}`;
}

function estTheme(valeur: unknown): valeur is Theme {
  return valeur === 'clair' || valeur === 'sombre';
}

/**
 * The theme of an account: its own when it holds a valid value, else the machine's last theme when it is
 * dark, else light (also when storage fails).
 */
export function lireTheme(compteId?: string | null, stockage: StockageCleValeur | null = stockagePersistant()): Theme {
  if (compteId) {
    const propre = lireCle(stockage, cleCompte(compteId));
    if (estTheme(propre)) return propre;
  }
  return lireCle(stockage, CLE_THEME) === 'sombre' ? 'sombre' : 'clair';
}

/** Shows the theme and remembers it for the machine and, when one is current, for the account. */
export function appliquerTheme(
  theme: Theme,
  compteId?: string | null,
  stockage: StockageCleValeur | null = stockagePersistant(),
  racine: HTMLElement = document.documentElement,
): void {
  racine.setAttribute('data-theme', theme);
  ecrireCle(stockage, CLE_THEME, theme);
  if (compteId) ecrireCle(stockage, cleCompte(compteId), theme);
}

export function themeOppose(theme: Theme): Theme {
  return theme === 'sombre' ? 'clair' : 'sombre';
}
