// The server's life in the owner's window: the status asked once at start, the two-second cycle while the
// server runs, and a publication after each local change. Mounted once by the shell, above the unlock
// screen, so that sharing goes on whatever screen is shown (or while the session is locked).

import { createContext, useCallback, useContext, useEffect, useMemo, useRef, type ReactNode } from 'react';
import { type Structure, surDonneesChangees } from '../../core';
import { plateforme } from '../../bridge';
import { useMagasin } from '../../ui';
import { lireEtatServeurWifi } from '../serveur/commandes';
import type { EtatServeurWifi, SessionWifi } from '../serveur/types';
import { basculerServeurWifi, publierMaintenant, revoquerAppareilWifi, serveurJoignable, synchroniserMaintenant } from './actions';
import { synchroniserServeurWifi, type ContexteCycle } from './cycle';
import { executerSeul, travailEnCours } from './exclusion';
import { signalerFichesRecues } from './fichesRecues';
import { abonnerEtatServeur, definirEtatServeur, etatServeurCourant } from './magasinEtat';
import { publicationEnRetard, publierSnapshot } from './publication';

export const INTERVALLE_CYCLE_MS = 2000;
// Local changes often come in bursts (an import, a grouped deletion): one publication for the burst.
const DELAI_PUBLICATION_MS = 300;

export interface ServeurWifi {
  etat: EtatServeurWifi;
  /** Starts or stops sharing; resolves with the message to show. */
  basculer(): Promise<string>;
  /** Signs one device out for good; resolves with the message to show. */
  revoquerAppareil(session: SessionWifi): Promise<string>;
  /** Publishes the snapshot now when the server runs. */
  publier(): Promise<void>;
  /** One cycle now when the server runs. */
  synchroniserMaintenant(): Promise<void>;
}

interface Proprietes {
  /** The signed-in account's identifier (journal entries); none before the first unlock. */
  utilisateur?: string | null;
  /** The profile in memory, published while none is stored. */
  structure?: Structure;
  /** Accounts changed on the server. */
  rechargerComptes?(): void;
  children?: ReactNode;
}

interface Liaison {
  utilisateur: string | null;
  contexte: ContexteCycle;
}

const ContexteServeurWifi = createContext<Liaison | null>(null);

export function ServeurWifiProvider({ utilisateur = null, structure, rechargerComptes, children }: Proprietes) {
  // The latest callbacks and profile, read by the timers without restarting them.
  const actuel = useRef<ContexteCycle>({});
  actuel.current = { structure, rechargerComptes };
  const contexte = useMemo<ContexteCycle>(
    () => ({
      get structure() {
        return actuel.current.structure;
      },
      rechargerComptes: () => actuel.current.rechargerComptes?.(),
      rafraichirCompteurs: signalerFichesRecues,
    }),
    [],
  );

  useEffect(() => {
    if (!plateforme().avecHote) return undefined;
    let monte = true;
    // A server left running by an earlier window is shown as running.
    lireEtatServeurWifi().then((etat) => monte && definirEtatServeur(etat));
    const minuterie = setInterval(() => {
      if (serveurJoignable()) void synchroniserServeurWifi(contexte);
    }, INTERVALLE_CYCLE_MS);
    return () => {
      monte = false;
      clearInterval(minuterie);
    };
  }, [contexte]);

  useEffect(() => {
    let attente: ReturnType<typeof setTimeout> | undefined;
    const publierSiEnRetard = () => {
      attente = undefined;
      if (!serveurJoignable() || !publicationEnRetard()) return;
      // A cycle running publishes on its own; whatever it missed is published once it is over.
      if (travailEnCours()) {
        attente = setTimeout(publierSiEnRetard, DELAI_PUBLICATION_MS);
        return;
      }
      executerSeul(() => publierSnapshot(contexte.structure)).catch(() => undefined);
    };
    const desabonner = surDonneesChangees(() => {
      if (attente === undefined && serveurJoignable()) attente = setTimeout(publierSiEnRetard, DELAI_PUBLICATION_MS);
    });
    return () => {
      desabonner();
      if (attente !== undefined) clearTimeout(attente);
    };
  }, [contexte]);

  const liaison = useMemo<Liaison>(() => ({ utilisateur, contexte }), [utilisateur, contexte]);
  return <ContexteServeurWifi.Provider value={liaison}>{children}</ContexteServeurWifi.Provider>;
}

const SANS_FOURNISSEUR: Liaison = { utilisateur: null, contexte: {} };

/** The server status and its actions. Outside the provider (a screen test) it acts without the cycle. */
export function useServeurWifi(): ServeurWifi {
  const { utilisateur, contexte } = useContext(ContexteServeurWifi) ?? SANS_FOURNISSEUR;
  const etat = useMagasin({ lire: etatServeurCourant, abonner: abonnerEtatServeur });
  const basculer = useCallback(() => basculerServeurWifi(utilisateur, contexte), [utilisateur, contexte]);
  const revoquerAppareil = useCallback((session: SessionWifi) => revoquerAppareilWifi(utilisateur, session), [utilisateur]);
  const publier = useCallback(() => publierMaintenant(contexte), [contexte]);
  const synchroniser = useCallback(() => synchroniserMaintenant(contexte), [contexte]);
  return useMemo(
    () => ({ etat, basculer, revoquerAppareil, publier, synchroniserMaintenant: synchroniser }),
    [etat, basculer, revoquerAppareil, publier, synchroniser],
  );
}
