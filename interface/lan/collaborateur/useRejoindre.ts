// State of the join and sign-in screen: the active tab, what was typed, what the server told about the
// account, the information and error lines, and the one exchange in progress.

import { useCallback, useEffect, useRef, useState } from 'react';
import { filtrerPin } from '../../accounts';
import { connecterAvecSaisie, messageInvitationValidee, validerCodeInvitation, type AccesConnu } from './rejoindre';
import type { SaisieConnexion } from './premierAcces';
import type { ComptePublic, ModeSecondaire } from './types';

export type Onglet = 'invitation' | 'connexion';
/** The exchange in progress, whose button shows its busy text. */
export type Occupation = 'code' | 'connexion' | null;

/** Without a join or a lookup the screen assumes the usual case: a password, credentials already chosen. */
const ACCES_SUPPOSE = { aMotDePasse: true, premierAcces: false };

const SAISIE_VIDE: SaisieConnexion = {
  identifiant: '',
  motDePasse: '',
  pin: '',
  nouveauMotDePasse: '',
  confirmationMotDePasse: '',
  nouveauPin: '',
  confirmationPin: '',
};

const CHAMPS_CHIFFRES: ReadonlySet<keyof SaisieConnexion> = new Set(['pin', 'nouveauPin', 'confirmationPin']);

export interface ProprietesRejoindre {
  mode: ModeSecondaire;
  messageInitial: string;
  surConnecte(jeton: string, compte: ComptePublic, structure?: Record<string, unknown>): void;
  fetch?: typeof fetch;
}

export function useRejoindre({ mode, messageInitial, surConnecte, fetch: f }: ProprietesRejoindre) {
  const [onglet, setOnglet] = useState<Onglet>('invitation');
  const [code, setCode] = useState(() => filtrerPin(mode.inviteParam));
  const [saisie, setSaisie] = useState<SaisieConnexion>(SAISIE_VIDE);
  const [acces, setAcces] = useState<AccesConnu | null>(null);
  /** The invitation this sign-in follows: its code is presented again, its name is shown. */
  const [invitation, setInvitation] = useState<{ code: string; nom: string } | null>(null);
  const [erreur, setErreur] = useState(messageInitial);
  const [info, setInfo] = useState('');
  const [occupation, setOccupation] = useState<Occupation>(null);
  // Set before React re-renders the disabled button: a second click in the same frame starts nothing.
  const occupe = useRef(false);
  const monte = useRef(true);

  useEffect(() => {
    monte.current = true;
    return () => {
      monte.current = false;
    };
  }, []);

  // A reason handed over while the screen is already shown (the start sequence's answer) replaces the line.
  const messagePrecedent = useRef(messageInitial);
  useEffect(() => {
    if (messagePrecedent.current === messageInitial) return;
    messagePrecedent.current = messageInitial;
    setErreur(messageInitial);
  }, [messageInitial]);

  const nature = acces ?? ACCES_SUPPOSE;

  const choisirInvitation = useCallback(() => {
    if (occupe.current) return;
    setOnglet('invitation');
    setErreur('');
  }, []);

  const choisirConnexionDirecte = useCallback(() => {
    if (occupe.current) return;
    setOnglet('connexion');
    setAcces(null);
    setInvitation(null);
    setErreur('');
    // The line spoke of the invitation just forgotten.
    setInfo('');
  }, []);

  const modifierCode = useCallback((valeur: string) => setCode(filtrerPin(valeur)), []);

  const modifierSaisie = useCallback((champ: keyof SaisieConnexion, valeur: string) => {
    setSaisie((avant) => ({ ...avant, [champ]: CHAMPS_CHIFFRES.has(champ) ? filtrerPin(valeur) : valeur }));
    // Another identifier is another account: its salt must be asked for again.
    if (champ === 'identifiant') setAcces(null);
  }, []);

  async function pendant<T>(quoi: Exclude<Occupation, null>, travail: () => Promise<T>): Promise<T | undefined> {
    if (occupe.current) return undefined;
    occupe.current = true;
    setOccupation(quoi);
    setErreur('');
    try {
      return await travail();
    } finally {
      occupe.current = false;
      if (monte.current) setOccupation(null);
    }
  }

  async function validerCode() {
    if (!occupe.current) setInfo('');
    const resultat = await pendant('code', () => validerCodeInvitation(code, f));
    if (!resultat || !monte.current) return;
    if (!resultat.ok) {
      setErreur(resultat.message);
      return;
    }
    const { identifiant, nom, acces: connu } = resultat.invitation;
    setInvitation({ code: resultat.invitation.code, nom });
    setAcces(connu);
    setSaisie((avant) => ({ ...avant, identifiant }));
    setInfo(messageInvitationValidee(nom, connu.premierAcces));
    setOnglet('connexion');
  }

  async function seConnecter() {
    const resultat = await pendant('connexion', () => connecterAvecSaisie(saisie, acces, invitation?.code ?? '', f));
    if (!resultat || !monte.current) return;
    if (!resultat.ok) {
      if (resultat.acces) setAcces(resultat.acces);
      setErreur(resultat.message);
      return;
    }
    surConnecte(resultat.jeton, resultat.compte, resultat.structure);
  }

  return {
    onglet,
    choisirInvitation,
    choisirConnexionDirecte,
    code,
    modifierCode,
    validerCode,
    saisie,
    modifierSaisie,
    seConnecter,
    /** The account's kind: known from the server, else assumed. */
    nature,
    /** The invitee's name, after a join. */
    nomInvite: invitation?.nom ?? '',
    identifiantFige: invitation !== null,
    erreur,
    info,
    occupation,
  };
}
