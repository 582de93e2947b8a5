// The two layout preference stores of the device: one page orientation per document kind, and the table
// layout of each module. They belong to the device, not to an account, and travel in no backup or
// package. Every read starts from the defaults and keeps only valid values, and a failing store is
// never reported: the screen goes on with the value it chose.

import { ecrireCle, lireJson, retirerCle, stockagePersistant, type StockageCleValeur } from '../../core';
import type { Orientation, TypeDocument } from '../types';
import { orientationRecommandee } from './geometrie';
import { miseEnPageParDefaut, normaliserMiseEnPage, type MiseEnPageTableau } from './miseEnPage';

export const CLE_ORIENTATIONS = 'velmor-doc-orientation-v1';
export const CLE_MISES_EN_PAGE = 'velmor-table-align-v1';

export interface PreferencesOrientation extends Record<TypeDocument, Orientation> {
  /** The orientation most recently chosen, whatever the kind. */
  derniere: Orientation;
}

const CHAMPS_ORIENTATION = ['fiche', 'liste', 'vierge', 'contrat', 'derniere'] as const;

export function orientationsParDefaut(): PreferencesOrientation {
  return {
    fiche: orientationRecommandee('fiche'),
    liste: orientationRecommandee('liste'),
    vierge: orientationRecommandee('vierge'),
    contrat: orientationRecommandee('contrat'),
    derniere: 'portrait',
  };
}

export function estOrientation(valeur: unknown): valeur is Orientation {
  return valeur === 'portrait' || valeur === 'landscape';
}

const estObjet = (valeur: unknown): valeur is Record<string, unknown> => typeof valeur === 'object' && valeur !== null && !Array.isArray(valeur);

export function lireOrientations(stockage: StockageCleValeur | null = stockagePersistant()): PreferencesOrientation {
  const preferences = orientationsParDefaut();
  const lues = lireJson(stockage, CLE_ORIENTATIONS);
  if (!estObjet(lues)) return preferences;
  for (const champ of CHAMPS_ORIENTATION) {
    const valeur = lues[champ];
    if (estOrientation(valeur)) preferences[champ] = valeur;
  }
  return preferences;
}

export function lireOrientation(type: TypeDocument, stockage: StockageCleValeur | null = stockagePersistant()): Orientation {
  return lireOrientations(stockage)[type];
}

export function memoriserOrientation(
  type: TypeDocument,
  orientation: Orientation,
  stockage: StockageCleValeur | null = stockagePersistant(),
): PreferencesOrientation {
  const preferences = { ...lireOrientations(stockage), [type]: orientation, derniere: orientation };
  ecrireCle(stockage, CLE_ORIENTATIONS, JSON.stringify(preferences));
  return preferences;
}

export function retablirOrientations(stockage: StockageCleValeur | null = stockagePersistant()): PreferencesOrientation {
  retirerCle(stockage, CLE_ORIENTATIONS);
  return orientationsParDefaut();
}

function lireMisesEnPage(stockage: StockageCleValeur | null): Record<string, MiseEnPageTableau> {
  const lues = lireJson(stockage, CLE_MISES_EN_PAGE);
  const misesEnPage: Record<string, MiseEnPageTableau> = {};
  if (!estObjet(lues)) return misesEnPage;
  for (const [moduleId, valeur] of Object.entries(lues)) misesEnPage[moduleId] = normaliserMiseEnPage(valeur);
  return misesEnPage;
}

export function lireMiseEnPage(moduleId: string, stockage: StockageCleValeur | null = stockagePersistant()): MiseEnPageTableau {
  const misesEnPage = lireMisesEnPage(stockage);
  return Object.hasOwn(misesEnPage, moduleId) ? misesEnPage[moduleId] : miseEnPageParDefaut();
}

export function enregistrerMiseEnPage(
  moduleId: string,
  miseEnPage: MiseEnPageTableau,
  stockage: StockageCleValeur | null = stockagePersistant(),
): MiseEnPageTableau {
  const normalisee = normaliserMiseEnPage(miseEnPage);
  const misesEnPage = lireMisesEnPage(stockage);
  misesEnPage[moduleId] = normalisee;
  ecrireCle(stockage, CLE_MISES_EN_PAGE, JSON.stringify(misesEnPage));
  return normalisee;
}

/** Stores the default layout: a layout once stored for a module is never removed. */
export function reinitialiserMiseEnPage(moduleId: string, stockage: StockageCleValeur | null = stockagePersistant()): MiseEnPageTableau {
  return enregistrerMiseEnPage(moduleId, miseEnPageParDefaut(), stockage);
}
