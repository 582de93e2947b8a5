// The information banner's message. A message belongs to the action that produced it: the screen
// clears it when the user starts another action (whose own message then takes its place), and a
// success clears itself after a few seconds. A refusal or a failure stays until the user closes it or
// starts something else: it may need reading twice, or acting on.

import { useEffect, useState } from 'react';

/** How the action that produced the message ended, as the action itself knows it. */
export type IssueAction = 'reussite' | 'echec';

export interface Annonce {
  texte: string;
  issue: IssueAction;
}

/** How long a success message stays, in milliseconds. */
export const DUREE_MESSAGE_REUSSITE_MS = 6000;

export interface MessageEspace {
  /** The shown message, or null. */
  annonce: Annonce | null;
  annoncerReussite(texte: string): void;
  annoncerEchec(texte: string): void;
  effacer(): void;
}

export function useMessage(): MessageEspace {
  const [annonce, setAnnonce] = useState<Annonce | null>(null);

  useEffect(() => {
    if (annonce?.issue !== 'reussite') return;
    // Each message is a new object: the same success announced again lives its full time again.
    const minuterie = setTimeout(() => setAnnonce((actuelle) => (actuelle === annonce ? null : actuelle)), DUREE_MESSAGE_REUSSITE_MS);
    return () => clearTimeout(minuterie);
  }, [annonce]);

  return {
    annonce,
    annoncerReussite: (texte) => setAnnonce({ texte, issue: 'reussite' }),
    annoncerEchec: (texte) => setAnnonce({ texte, issue: 'echec' }),
    effacer: () => setAnnonce(null),
  };
}
