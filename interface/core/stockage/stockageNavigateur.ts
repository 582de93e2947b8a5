// The web view's two key-value stores: the persistent one (preferences, the initialisation's saved progress)
// and the per-window one (the session key). Both may be missing or refuse access (storage disabled, quota
// full, private mode): every read then gives null and every write or removal is dropped, so the interface
// goes on with what it holds in memory.

/** The part of the Web Storage interface this code uses; tests pass their own. */
export interface StockageCleValeur {
  getItem(cle: string): string | null;
  setItem(cle: string, valeur: string): void;
  removeItem(cle: string): void;
}

function stockageGlobal(nom: 'localStorage' | 'sessionStorage'): StockageCleValeur | null {
  try {
    return ((globalThis as Record<string, unknown>)[nom] as StockageCleValeur | null) ?? null;
  } catch {
    return null; // reading the property itself throws when storage is forbidden
  }
}

/** The persistent key-value store of the web view, or null when unreachable. */
export function stockagePersistant(): StockageCleValeur | null {
  return stockageGlobal('localStorage');
}

/** The per-window session store of the web view, or null when unreachable. */
export function stockageFenetre(): StockageCleValeur | null {
  return stockageGlobal('sessionStorage');
}

export function lireCle(stockage: StockageCleValeur | null, cle: string): string | null {
  try {
    return stockage?.getItem(cle) ?? null;
  } catch {
    return null;
  }
}

export function ecrireCle(stockage: StockageCleValeur | null, cle: string, valeur: string): void {
  try {
    stockage?.setItem(cle, valeur);
  } catch {
    // quota full or storage refused: the value stays in memory only
  }
}

export function retirerCle(stockage: StockageCleValeur | null, cle: string): void {
  try {
    stockage?.removeItem(cle);
  } catch {
    // storage refused: nothing to remove
  }
}

/** Reads a JSON value; absent or unparsable text gives null. */
export function lireJson(stockage: StockageCleValeur | null, cle: string): unknown {
  const texte = lireCle(stockage, cle);
  if (texte === null) return null;
  try {
    return JSON.parse(texte) as unknown;
  } catch {
    return null;
  }
}
