// The spellings and short name chosen for each client, remembered per account on this device, so that
// next month's report for the same client is one click. Like the layout preferences they live in the web
// view's key-value store: they travel in no backup, and a store that fails only costs the memory.

import { ecrireCle, lireJson, stockagePersistant, type StockageCleValeur } from '../../core';
import type { ChoixOrthographes, GroupeClient } from './correspondanceClient';

export const PREFIXE_CLE_RAPPORT = 'velmor-rapport-client-v1:';

/** Clients remembered at most, per account; the oldest choice goes first. */
export const CLIENTS_MEMORISES_MAX = 200;

interface Memoire {
  /** Group key of the client of the last report. */
  dernier?: string;
  clients: Record<string, ChoixOrthographes>;
}

const estObjet = (valeur: unknown): valeur is Record<string, unknown> => typeof valeur === 'object' && valeur !== null && !Array.isArray(valeur);

function choixValide(valeur: unknown): ChoixOrthographes | null {
  if (!estObjet(valeur) || !Array.isArray(valeur.orthographes)) return null;
  const orthographes = valeur.orthographes.filter((texte): texte is string => typeof texte === 'string');
  return { orthographes, nomCourt: typeof valeur.nomCourt === 'string' ? valeur.nomCourt : '' };
}

function lire(utilisateur: string, stockage: StockageCleValeur | null): Memoire {
  const lue = lireJson(stockage, PREFIXE_CLE_RAPPORT + utilisateur);
  const memoire: Memoire = { clients: {} };
  if (!estObjet(lue)) return memoire;
  if (typeof lue.dernier === 'string') memoire.dernier = lue.dernier;
  if (estObjet(lue.clients)) {
    for (const [cle, valeur] of Object.entries(lue.clients)) {
      const choix = choixValide(valeur);
      if (choix) memoire.clients[cle] = choix;
    }
  }
  return memoire;
}

/**
 * The choice to start from for a client: the remembered one, keeping only the spellings still found in
 * the records (a renamed record leaves no ghost tick), or every spelling of the group when nothing is
 * remembered or nothing remembered is left.
 */
export function choixInitial(groupe: GroupeClient, utilisateur: string, stockage: StockageCleValeur | null = stockagePersistant()): ChoixOrthographes {
  const memorise = lire(utilisateur, stockage).clients[groupe.cle];
  const presentes = new Set(groupe.orthographes.map((o) => o.texte));
  const gardees = memorise?.orthographes.filter((texte) => presentes.has(texte)) ?? [];
  return {
    orthographes: gardees.length > 0 ? gardees : groupe.orthographes.map((o) => o.texte),
    nomCourt: memorise?.nomCourt ?? '',
  };
}

/** The group key of the client of the last report, if any. */
export function dernierClient(utilisateur: string, stockage: StockageCleValeur | null = stockagePersistant()): string | undefined {
  return lire(utilisateur, stockage).dernier;
}

export function memoriserChoix(cle: string, choix: ChoixOrthographes, utilisateur: string, stockage: StockageCleValeur | null = stockagePersistant()): void {
  const memoire = lire(utilisateur, stockage);
  delete memoire.clients[cle];
  memoire.clients[cle] = { orthographes: [...choix.orthographes], nomCourt: choix.nomCourt.trim() };
  const cles = Object.keys(memoire.clients);
  for (const ancienne of cles.slice(0, Math.max(0, cles.length - CLIENTS_MEMORISES_MAX))) delete memoire.clients[ancienne];
  memoire.dernier = cle;
  ecrireCle(stockage, PREFIXE_CLE_RAPPORT + utilisateur, JSON.stringify(memoire));
}
