// The display state of the interface for the current account: theme, compact phone layout, on-screen
// keyboard and form display preferences, each kept in step with the root element and the stored preferences.

import { useCallback, useEffect, useState } from 'react';
import type { AffichageFormulaire } from '../../core';
import { appliquerAffichageFormulaire, lireAffichageFormulaire } from './affichageFormulaire';
import { CLASSE_CLAVIER_OUVERT, CLASSE_TELEPHONE_COMPACT } from './constantes';
import { clavierEcranOuvert, estTelephoneCompact, mesurerFenetre } from './disposition';
import { appliquerTheme, lireTheme, themeOppose, type Theme } from './theme';

/** Delay after focus leaves an element before the keyboard state is read again (focus may move on). */
const DELAI_SORTIE_FOCUS_MS = 40;

/** Tracks the compact layout and keeps the root element's class in step. */
export function useTelephoneCompact(): boolean {
  const [compact, setCompact] = useState(() => estTelephoneCompact());
  useEffect(() => {
    const evaluer = () => {
      const valeur = estTelephoneCompact();
      document.documentElement.classList.toggle(CLASSE_TELEPHONE_COMPACT, valeur);
      setCompact(valeur);
    };
    evaluer();
    window.addEventListener('resize', evaluer);
    window.addEventListener('orientationchange', evaluer);
    return () => {
      window.removeEventListener('resize', evaluer);
      window.removeEventListener('orientationchange', evaluer);
    };
  }, []);
  return compact;
}

/** Marks the root element while an on-screen keyboard is taken as open (phones only). */
export function useClavierEcran(): void {
  useEffect(() => {
    let minuterie: ReturnType<typeof setTimeout> | undefined;
    const evaluer = () => {
      const ouvert = clavierEcranOuvert(mesurerFenetre(), document.activeElement);
      document.documentElement.classList.toggle(CLASSE_CLAVIER_OUVERT, ouvert);
    };
    const apresSortie = () => {
      clearTimeout(minuterie);
      minuterie = setTimeout(evaluer, DELAI_SORTIE_FOCUS_MS);
    };
    const vue = window.visualViewport;
    evaluer();
    vue?.addEventListener('resize', evaluer);
    window.addEventListener('resize', evaluer);
    document.addEventListener('focusin', evaluer);
    document.addEventListener('focusout', apresSortie);
    return () => {
      clearTimeout(minuterie);
      vue?.removeEventListener('resize', evaluer);
      window.removeEventListener('resize', evaluer);
      document.removeEventListener('focusin', evaluer);
      document.removeEventListener('focusout', apresSortie);
    };
  }, []);
}

/**
 * The theme of the current account. Read again when the account changes (before anything is written, so
 * that the previous account's theme is never stored under the new one), applied whenever it or the account
 * changes.
 */
export function useTheme(compteId: string | null): { theme: Theme; basculerTheme: () => void } {
  const [etat, setEtat] = useState(() => ({ compteId, theme: lireTheme(compteId) }));
  let courant = etat;
  if (etat.compteId !== compteId) {
    courant = { compteId, theme: lireTheme(compteId) };
    setEtat(courant);
  }
  const theme = courant.theme;
  useEffect(() => {
    appliquerTheme(theme, compteId);
  }, [theme, compteId]);
  const basculerTheme = useCallback(() => {
    setEtat((precedent) => ({ ...precedent, theme: themeOppose(precedent.theme) }));
  }, []);
  return { theme, basculerTheme };
}

/** The form display pair of the current account in the current layout, read again when either changes. */
export function useAffichageFormulaire(
  compteId: string | null,
  compact: boolean,
): { affichage: AffichageFormulaire; definirAffichage: (affichage: AffichageFormulaire, personnalise?: boolean) => void } {
  const cle = `${compact ? 'compact' : 'normal'}|${compteId ?? ''}`;
  const [etat, setEtat] = useState(() => ({ cle, affichage: lireAffichageFormulaire(compteId, compact), personnalise: undefined as boolean | undefined }));
  let courant = etat;
  if (etat.cle !== cle) {
    courant = { cle, affichage: lireAffichageFormulaire(compteId, compact), personnalise: undefined };
    setEtat(courant);
  }
  const { affichage, personnalise } = courant;
  useEffect(() => {
    appliquerAffichageFormulaire(affichage, compteId, { compact, personnalise });
  }, [affichage, personnalise, compteId, compact]);
  const definirAffichage = useCallback((nouveau: AffichageFormulaire, choisi?: boolean) => {
    setEtat((precedent) => ({ ...precedent, affichage: nouveau, personnalise: choisi }));
  }, []);
  return { affichage, definirAffichage };
}

export interface Affichage {
  theme: Theme;
  basculerTheme: () => void;
  compact: boolean;
  affichageFormulaire: AffichageFormulaire;
  definirAffichageFormulaire: (affichage: AffichageFormulaire, personnalise?: boolean) => void;
}

/** Everything the screens need to look and adapt right for the current account. */
export function useAffichage(compteId: string | null): Affichage {
  const compact = useTelephoneCompact();
  useClavierEcran();
  const { theme, basculerTheme } = useTheme(compteId);
  const { affichage, definirAffichage } = useAffichageFormulaire(compteId, compact);
  return { theme, basculerTheme, compact, affichageFormulaire: affichage, definirAffichageFormulaire: definirAffichage };
}
