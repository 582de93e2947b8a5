// Saved progress of the initialisation card, so that a reopened application comes back to the same step
// with what was typed. The PIN is never part of it.

import { paysParCode, ecrireCle, lireJson, retirerCle, stockagePersistant, type StockageCleValeur } from '../../core';

export const CLE_BROUILLON_INITIALISATION = 'velmor-assistant-draft-v1';

export interface BrouillonInitialisation {
  etape: 1 | 2;
  identifiant: string;
  nomOrganisme: string;
  paysCode: string;
  villeSignature: string;
  signataireNom: string;
  signataireFonction: string;
}

const CHAMPS_TEXTE = ['identifiant', 'nomOrganisme', 'paysCode', 'villeSignature', 'signataireNom', 'signataireFonction'] as const;

/** What the card shows on a first opening. */
export function brouillonInitial(): BrouillonInitialisation {
  return {
    etape: 1,
    identifiant: 'proprietaire',
    nomOrganisme: '',
    paysCode: 'CG',
    villeSignature: 'Brazzaville',
    signataireNom: '',
    signataireFonction: 'Le Directeur',
  };
}

/**
 * The saved progress laid over the initial values: each key whose value has the expected type is restored,
 * anything else (a damaged entry, a value of another type, an unknown country) keeps the initial value.
 */
export function lireBrouillon(stockage: StockageCleValeur | null = stockagePersistant()): BrouillonInitialisation {
  const brouillon = brouillonInitial();
  const lu = lireJson(stockage, CLE_BROUILLON_INITIALISATION);
  if (!lu || typeof lu !== 'object' || Array.isArray(lu)) return brouillon;
  const source = lu as Record<string, unknown>;
  if (typeof source.etape === 'number') brouillon.etape = source.etape === 2 ? 2 : 1;
  for (const cle of CHAMPS_TEXTE) {
    const valeur = source[cle];
    if (typeof valeur === 'string') brouillon[cle] = valeur;
  }
  brouillon.paysCode = paysParCode(brouillon.paysCode).code;
  return brouillon;
}

export function ecrireBrouillon(brouillon: BrouillonInitialisation, stockage: StockageCleValeur | null = stockagePersistant()): void {
  const { etape, identifiant, nomOrganisme, paysCode, villeSignature, signataireNom, signataireFonction } = brouillon;
  ecrireCle(
    stockage,
    CLE_BROUILLON_INITIALISATION,
    JSON.stringify({ etape, identifiant, nomOrganisme, paysCode, villeSignature, signataireNom, signataireFonction }),
  );
}

export function effacerBrouillon(stockage: StockageCleValeur | null = stockagePersistant()): void {
  retirerCle(stockage, CLE_BROUILLON_INITIALISATION);
}
