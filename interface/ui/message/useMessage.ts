// The message of a screen's banner. A message belongs to the action that produced it: the screen clears
// it when the user starts another action (whose own message then takes its place). On a screen whose
// successes are fleeting (the workspace) a success clears itself after a few seconds; elsewhere, and
// always for a refusal or a failure, the message stays until the user closes it or starts something else:
// it may need reading twice, or acting on.
//
// The message lives in a magasin: the hook's own by default, or one shared by several places when a
// result is told where another screen shows it (a conflict settled in the shell's dialog is told on the
// team screen's package card).

import { useEffect, useMemo, useState } from 'react';
import { creerMagasin, type Magasin } from '../magasin/magasin';
import { useMagasin } from '../magasin/useMagasin';

/** How the action that produced the message ended, as the action itself knows it. */
export type IssueAction = 'reussite' | 'echec';

export interface Annonce {
  texte: string;
  /** null: a result told as text alone, whose outcome the screen does not sort (it stays, drawn plain). */
  issue: IssueAction | null;
}

export interface Message {
  /** The shown message, or null. */
  annonce: Annonce | null;
  annoncerReussite(texte: string): void;
  annoncerEchec(texte: string): void;
  /** A result the caller reports as text alone (the settings cards, the team screen's actions). */
  annoncerTexte(texte: string): void;
  effacer(): void;
}

/** How long a fleeting success stays, in milliseconds. */
export const DUREE_MESSAGE_REUSSITE_MS = 6000;

export interface OptionsMessage {
  /** A success clears itself after `DUREE_MESSAGE_REUSSITE_MS`. */
  reussiteEphemere?: boolean;
  /** Where the message lives when other places write or show it too. */
  magasin?: Magasin<Annonce | null>;
}

export function useMessage({ reussiteEphemere = false, magasin: partage }: OptionsMessage = {}): Message {
  const [propre] = useState(() => creerMagasin<Annonce | null>(() => null));
  const magasin = partage ?? propre;
  const annonce = useMagasin(magasin);

  useEffect(() => {
    if (!reussiteEphemere || annonce?.issue !== 'reussite') return;
    // Each message is a new object: the same success announced again lives its full time again, and a
    // newer message is never cleared by an older one's timer.
    const minuterie = setTimeout(() => magasin.modifier((actuelle) => (actuelle === annonce ? null : actuelle)), DUREE_MESSAGE_REUSSITE_MS);
    return () => clearTimeout(minuterie);
  }, [annonce, reussiteEphemere, magasin]);

  const actions = useMemo(
    () => ({
      annoncerReussite: (texte: string) => magasin.ecrire({ texte, issue: 'reussite' }),
      annoncerEchec: (texte: string) => magasin.ecrire({ texte, issue: 'echec' }),
      annoncerTexte: (texte: string) => magasin.ecrire({ texte, issue: null }),
      effacer: () => magasin.ecrire(null),
    }),
    [magasin],
  );
  return { annonce, ...actions };
}
