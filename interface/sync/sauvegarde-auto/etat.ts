// What the automatic backups remember between runs, in the web view's persistent key-value store: the
// last backup written and the last failure (kept until a later backup succeeds, so a failure survives a
// restart and is never silent), and whether data changed since the last backup. The home dashboard and
// the settings card follow it through `useEtatSauvegardeAuto`.

import { ecrireCle, lireJson, retirerCle, stockagePersistant } from '../../core';
import { magasinDeModule, useMagasin } from '../../ui';

export const CLE_ETAT = 'velmor-sauvegarde-auto';
export const CLE_EN_ATTENTE = 'velmor-sauvegarde-auto-en-attente';

export interface EtatSauvegardeAuto {
  derniere: { instant: string; fichier: string; chemin: string } | null;
  echec: { instant: string; raison: string } | null;
}

const VIDE: EtatSauvegardeAuto = Object.freeze({ derniere: null, echec: null });

const texte = (valeur: unknown): valeur is string => typeof valeur === 'string' && valeur !== '';

function lireStocke(): EtatSauvegardeAuto {
  const lu = lireJson(stockagePersistant(), CLE_ETAT) as Record<string, Record<string, unknown> | null> | null;
  if (!lu || typeof lu !== 'object') return VIDE;
  const { derniere, echec } = lu;
  return {
    derniere:
      derniere && texte(derniere.instant) && texte(derniere.fichier)
        ? { instant: derniere.instant, fichier: derniere.fichier, chemin: String(derniere.chemin ?? '') }
        : null,
    echec: echec && texte(echec.instant) && texte(echec.raison) ? { instant: echec.instant, raison: echec.raison } : null,
  };
}

// Read from the store at first use, then kept in memory for the life of the window.
const etatAuto = magasinDeModule(lireStocke);

export const lireEtatAuto = etatAuto.lire;

function publier(etat: EtatSauvegardeAuto): void {
  ecrireCle(stockagePersistant(), CLE_ETAT, JSON.stringify(etat));
  etatAuto.ecrire(etat);
}

export function noterReussite(instant: string, fichier: string, chemin: string): void {
  publier({ derniere: { instant, fichier, chemin }, echec: null });
}

export function noterEchec(instant: string, raison: string): void {
  publier({ ...lireEtatAuto(), echec: { instant, raison } });
}

/** Turning the backups off or on again starts a new series: nothing to report from the previous one. */
export function effacerEtatAuto(): void {
  publier(VIDE);
}

/** Whether data changed since the last backup written (kept across a restart). */
export function lireEnAttente(): boolean {
  return lireJson(stockagePersistant(), CLE_EN_ATTENTE) === true;
}

export function ecrireEnAttente(enAttente: boolean): void {
  if (enAttente) ecrireCle(stockagePersistant(), CLE_EN_ATTENTE, 'true');
  else retirerCle(stockagePersistant(), CLE_EN_ATTENTE);
}

export function useEtatSauvegardeAuto(): EtatSauvegardeAuto {
  return useMagasin(etatAuto);
}
