// The collaborator's client for the life of the page, as React state: one client, started once (resuming a
// session whose token the tab still holds), and, while someone is signed in, the background cycle every
// 4 seconds and the 5-minute inactivity watch, which signs out of the team. The banner tells the last
// conflict settled until the next cycle that reaches the server, and changes refused at replay until dismissed.

import { useCallback, useEffect, useRef, useState } from 'react';
import { surveillerSession } from '../../accounts';
import { effacerAnnonceSync } from '../../sync';
import { useMagasin } from '../../ui';
import { creerClientCollaborateur, type ClientCollaborateur, type DependancesClient, type EtatCollaborateur } from './clientCollaborateur';
import { MESSAGE_ARRIERE_PLAN, MESSAGE_INACTIVITE } from './messages';

/** The background cycle: replay the offline queue, or read the server's snapshot again. */
export const INTERVALLE_CYCLE_COLLABORATEUR_MS = 4000;
/** Without a key or pointer press, or hidden, for this long, the collaborator is signed out. */
export const LIMITE_SESSION_COLLABORATEUR_MS = 300_000;

export interface Collaborateur {
  client: ClientCollaborateur;
  etat: EtatCollaborateur;
  /** The start sequence has ended: the join screen or the shell may show. */
  pret: boolean;
  /** One cycle now (the background cycle and the banner's "Synchroniser"). */
  synchroniser(): Promise<void>;
  /** Dismisses the banner's notices. */
  oublierAvis(): void;
}

export function useCollaborateur(dependances?: DependancesClient): Collaborateur {
  const [client] = useState(() => creerClientCollaborateur(dependances));
  const etat = useMagasin(client);
  const [pret, setPret] = useState(false);
  // Started once even when the effect runs twice (development mode mounts, unmounts and mounts again).
  const demarrage = useRef<Promise<void> | null>(null);

  useEffect(() => {
    let actif = true;
    demarrage.current ??= client.demarrer();
    demarrage.current.then(
      () => actif && setPret(true),
      () => actif && setPret(true),
    );
    return () => {
      actif = false;
    };
  }, [client]);

  const oublierAvis = useCallback(() => {
    client.oublierRefusRejeu();
    effacerAnnonceSync();
  }, [client]);

  const synchroniser = useCallback(async () => {
    await client.cycle();
    const apres = client.lire();
    // Reached the server: a conflict's outcome told earlier is behind the user now. Changes refused at
    // replay stay listed until dismissed: they are work the user believed saved.
    if (apres.jeton !== null && apres.enLigne) effacerAnnonceSync();
  }, [client]);

  const connecte = etat.compte !== null && etat.jeton !== null;

  useEffect(() => {
    if (!connecte) return;
    const minuterie = setInterval(() => void synchroniser(), INTERVALLE_CYCLE_COLLABORATEUR_MS);
    return () => clearInterval(minuterie);
  }, [synchroniser, connecte]);

  // Restarted at each sign-in, so the clock counts from then.
  useEffect(() => {
    if (!connecte) return;
    return surveillerSession({
      limiteMs: LIMITE_SESSION_COLLABORATEUR_MS,
      messageInactivite: MESSAGE_INACTIVITE,
      messageArrierePlan: MESSAGE_ARRIERE_PLAN,
      surExpiration: (message) => void client.deconnecter(message),
    });
  }, [client, connecte]);

  return { client, etat, pret, synchroniser, oublierAvis };
}
