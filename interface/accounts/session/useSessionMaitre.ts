// The session of the master device in memory: accounts, current account, lock flag and reason, profile;
// the operations that open and lock it; and the automatic locks while it is unlocked.

import { useCallback, useEffect, useState } from 'react';
import type { Compte } from '../identification/compte';
import type { Structure } from '../../core';
import { ecrireCleSession, retirerCleSession } from './cleSession';
import type { EtatDemarrage } from './demarrage';
import { RAISON_ARRIERE_PLAN, RAISON_INACTIVITE } from './messages';
import { LIMITE_SESSION_MAITRE_MS, surveillerSession } from './surveillance';

export interface EtatSession {
  comptes: Compte[];
  /** Set also while locked: its theme shows, its identifier is offered first. */
  compteCourant: Compte | null;
  verrouille: boolean;
  raisonVerrouillage: string;
  structure: Structure;
}

export interface SessionMaitre extends EtatSession {
  /** Unlocks for this account (after its PIN, or right after the owner's creation). */
  ouvrirSession: (compte: Compte) => void;
  verrouiller: (raison: string) => void;
  /** The owner was just created: the accounts are reduced to it and its session opens. */
  proprietaireCree: (compte: Compte, structure: Structure) => void;
  definirStructure: (structure: Structure) => void;
  definirComptes: (comptes: Compte[]) => void;
}

export function etatSessionInitial({ comptes, structure, decision }: EtatDemarrage): EtatSession {
  switch (decision.etat) {
    case 'initialisation':
      return { comptes, structure, compteCourant: null, verrouille: false, raisonVerrouillage: '' };
    case 'deverrouille':
      return { comptes, structure, compteCourant: decision.compte, verrouille: false, raisonVerrouillage: '' };
    case 'verrouille':
      return { comptes, structure, compteCourant: decision.compte, verrouille: true, raisonVerrouillage: decision.raison };
  }
}

export function useSessionMaitre(demarrage: EtatDemarrage): SessionMaitre {
  const [etat, setEtat] = useState<EtatSession>(() => etatSessionInitial(demarrage));

  const ouvrirSession = useCallback((compte: Compte) => {
    ecrireCleSession(compte.id);
    setEtat((precedent) => ({ ...precedent, compteCourant: compte, verrouille: false, raisonVerrouillage: '' }));
  }, []);

  const verrouiller = useCallback((raison: string) => {
    retirerCleSession();
    setEtat((precedent) => ({ ...precedent, verrouille: true, raisonVerrouillage: raison }));
  }, []);

  const proprietaireCree = useCallback(
    (compte: Compte, structure: Structure) => {
      setEtat((precedent) => ({ ...precedent, comptes: [compte], structure }));
      ouvrirSession(compte);
    },
    [ouvrirSession],
  );

  const definirStructure = useCallback((structure: Structure) => setEtat((precedent) => ({ ...precedent, structure })), []);
  const definirComptes = useCallback((comptes: Compte[]) => setEtat((precedent) => ({ ...precedent, comptes })), []);

  // The automatic locks run only while a session is open; opening one starts the watch afresh, so a
  // session never locks right after an unlock.
  const ouverte = etat.compteCourant !== null && !etat.verrouille;
  const compteOuvert = ouverte ? etat.compteCourant?.id : undefined;
  useEffect(() => {
    if (!compteOuvert) return;
    return surveillerSession({
      limiteMs: LIMITE_SESSION_MAITRE_MS,
      messageInactivite: RAISON_INACTIVITE,
      messageArrierePlan: RAISON_ARRIERE_PLAN,
      surExpiration: verrouiller,
    });
  }, [compteOuvert, verrouiller]);

  return { ...etat, ouvrirSession, verrouiller, proprietaireCree, definirStructure, definirComptes };
}
