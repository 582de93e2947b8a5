// For tests only: every test starts on its own empty in-memory store.

import { IDBFactory } from 'fake-indexeddb';
import { lireEntreesRecentes } from '../journal/journal';
import type { EntreeJournal } from '../journal/types';
import { fermerBase } from './base';

export function baseVierge(): void {
  fermerBase();
  globalThis.indexedDB = new IDBFactory();
}

/** The whole journal in chain order (oldest first). */
export async function journalComplet(): Promise<EntreeJournal[]> {
  return (await lireEntreesRecentes(Number.MAX_SAFE_INTEGER)).reverse();
}
