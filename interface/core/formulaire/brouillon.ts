// The draft of a new record, kept in the web view's persistent key-value store after every change, so
// that it outlives the form and the window until a new record of the module is saved.

import type { Valeurs } from './valeurs';

export function cleBrouillon(moduleId: string, formation: boolean): string {
  return `velmor-draft-${moduleId}-${formation ? 'form' : 'op'}`;
}

function stockage(): Storage | null {
  try {
    return globalThis.localStorage ?? null;
  } catch {
    return null; // storage forbidden: reading the property throws
  }
}

/** The stored draft, or null when there is none or it cannot be read as an object. */
export function lireBrouillon(moduleId: string, formation: boolean): Valeurs | null {
  try {
    const texte = stockage()?.getItem(cleBrouillon(moduleId, formation));
    if (!texte) return null;
    const lu: unknown = JSON.parse(texte);
    return lu && typeof lu === 'object' && !Array.isArray(lu) ? (lu as Valeurs) : null;
  } catch {
    return null;
  }
}

/** Writing errors (storage full or refused) are ignored: the values stay in the form. */
export function ecrireBrouillon(moduleId: string, formation: boolean, valeurs: Readonly<Valeurs>): void {
  try {
    stockage()?.setItem(cleBrouillon(moduleId, formation), JSON.stringify(valeurs));
  } catch {
    // ignored
  }
}

export function effacerBrouillon(moduleId: string, formation: boolean): void {
  try {
    stockage()?.removeItem(cleBrouillon(moduleId, formation));
  } catch {
    // ignored
  }
}
