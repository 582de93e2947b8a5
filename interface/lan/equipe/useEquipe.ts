// What the team screen does, apart from the creation form's values: the account list, the current
// invitation, the code typed for validation, the banner's message, and the screen's actions. Actions on
// the server itself (start/stop, a device's revocation, publishing, one cycle) are the server store's;
// this hook shows what they answer.
//
// Every action ends with a message in the banner; none throws. A second click while an action runs does
// nothing (the buttons also wait).

import { useCallback, useEffect, useRef, useState } from 'react';
import { creerCollaborateur, lireComptes, type Compte } from '../../accounts';
import { ajouterJournal } from '../../core';
import { texteErreur, ouvrirWhatsApp, ecrirePressePapiers } from '../../bridge';
import { PRODUIT } from '../../definitions';
import { useMessage, type Annonce } from '../../ui';
import { ajouterInvitation, enregistrerInvitations, lireInvitations } from '../invitations/stockage';
import { creerInvitation, reecrireLienInvitation } from '../invitations/creation';
import { etatServeurCourant } from '../synchronisation/magasinEtat';
import { lienBaseWifi } from '../serveur/etat';
import { messageInvitation } from '../invitations/message';
import { useServeurWifi } from '../synchronisation/ServeurWifi';
import { validerInvitation } from '../invitations/validation';
import type { EtatServeurWifi, SessionWifi } from '../serveur/types';
import type { Invitation } from '../invitations/invitation';
import { basculerActifCompte } from './comptesEquipe';
import { useInvitationCourante } from './invitationCourante';
import {
  MESSAGES_EQUIPE,
  messageCollaborateurCree,
  messageCompteBascule,
  messageInvitationValidee,
  messageNouvelleInvitation,
  utilisateurJournal,
} from './textes';
import type { FormulaireCollaborateur } from './useFormulaireCollaborateur';

export const ACTION_AJOUT_COLLABORATEUR = 'AJOUT_COLLABORATEUR';
export const ACTION_INVITATION_VALIDEE = 'INVITATION_VALIDEE';

/** The owner first, then the collaborators in the order they were created. */
function ordreComptes(a: Compte, b: Compte): number {
  const rang = (compte: Compte) => (compte.role === 'proprietaire' ? 0 : 1);
  return rang(a) - rang(b) || a.cree_le.localeCompare(b.cree_le);
}

interface Signataire {
  identifiant: string;
  nomComplet: string;
}

export interface Equipe {
  etat: EtatServeurWifi;
  comptes: Compte[];
  invitation: Invitation | null;
  /** `messageInvitation` of the current invitation; empty without one. */
  messageInvitationCourante: string;
  /** The banner's message: the last action's result, told as text. */
  message: Annonce | null;
  code: string;
  definirCode(code: string): void;
  /** A server or account action is running. */
  occupe: boolean;
  /** A collaborator's creation is deriving its hashes. */
  creation: boolean;
  basculerServeur(): Promise<void>;
  revoquerAppareil(session: SessionWifi): Promise<void>;
  creer(): Promise<void>;
  inviter(compte: Compte): Promise<void>;
  basculerCompte(compte: Compte): Promise<void>;
  validerCode(): Promise<void>;
  copierLien(): Promise<void>;
  copierMessage(): Promise<void>;
  envoyerWhatsApp(): Promise<void>;
}

export function useEquipe(signataire: Signataire, formulaire: FormulaireCollaborateur): Equipe {
  const serveur = useServeurWifi();
  const { etat } = serveur;
  const utilisateur = utilisateurJournal(signataire.identifiant);
  const [comptes, setComptes] = useState<Compte[]>([]);
  const [invitation, modifierInvitation] = useInvitationCourante();
  const message = useMessage();
  const [code, setCode] = useState('');
  const [occupe, setOccupe] = useState(false);
  const [creation, setCreation] = useState(false);
  const enCours = useRef(false);
  const monte = useRef(true);

  const rechargerComptes = useCallback(async () => {
    try {
      const lus = await lireComptes();
      if (monte.current) setComptes(lus.sort(ordreComptes));
    } catch {
      // The table keeps what it showed; the next action reads again.
    }
  }, []);

  useEffect(() => {
    monte.current = true;
    void rechargerComptes();
    return () => {
      monte.current = false;
    };
  }, [rechargerComptes]);

  // Accounts come back from the server with each cycle (a first access changes their credentials and
  // badge): the list follows the server's revision while sharing is on.
  useEffect(() => {
    if (etat.actif) void rechargerComptes();
  }, [etat.actif, etat.revision, rechargerComptes]);

  // Once sharing runs, the current invitation's link moves to the server's address (in memory only: the
  // stored invitations keep theirs).
  const urlActive = etat.actif ? etat.url_base : '';
  useEffect(() => {
    if (urlActive) modifierInvitation((courante) => courante && reecrireLienInvitation(courante, urlActive));
  }, [urlActive, modifierInvitation]);

  /** Runs one action at a time; whatever it throws becomes the banner's message. */
  const exclusif = async (action: () => Promise<string | null>, occupation: (valeur: boolean) => void = setOccupe) => {
    if (enCours.current) return;
    enCours.current = true;
    occupation(true);
    try {
      const texte = await action();
      if (texte !== null && monte.current) message.annoncerTexte(texte);
    } catch (raison) {
      if (monte.current) message.annoncerTexte(MESSAGES_EQUIPE.actionImpossible + texteErreur(raison));
    } finally {
      enCours.current = false;
      if (monte.current) occupation(false);
    }
  };

  const nouvelleInvitation = async (compte: Pick<Compte, 'id' | 'identifiant' | 'nom_complet' | 'telephone_whatsapp'>) => {
    const creee = creerInvitation(
      { id: compte.id, identifiant: compte.identifiant, nom_complet: compte.nom_complet, telephone_whatsapp: compte.telephone_whatsapp ?? '' },
      lienBaseWifi(etatServeurCourant()),
    );
    await ajouterInvitation(creee);
    modifierInvitation(() => creee);
    return creee;
  };

  const basculerServeur = () => exclusif(() => serveur.basculer());

  const revoquerAppareil = (session: SessionWifi) => exclusif(() => serveur.revoquerAppareil(session));

  const creer = () =>
    exclusif(async () => {
      const { valeurs } = formulaire;
      const resultat = await creerCollaborateur({
        nomComplet: valeurs.nomComplet,
        identifiant: valeurs.identifiant,
        motDePasse: valeurs.motDePasse,
        pin: valeurs.pin,
        role: valeurs.role,
        telephoneWhatsapp: valeurs.telephoneWhatsapp,
      });
      if (!resultat.valide) return resultat.erreur;
      const { compte } = resultat;
      const creee = await nouvelleInvitation(compte);
      await ajouterJournal(utilisateur, ACTION_AJOUT_COLLABORATEUR, compte.identifiant, String(compte.role));
      if (monte.current) formulaire.viderCompte();
      await rechargerComptes();
      // While sharing is on (nothing otherwise), the new account and invitation reach the server now.
      await serveur.publier();
      return messageCollaborateurCree(creee);
    }, setCreation);

  const inviter = (compte: Compte) =>
    exclusif(async () => {
      const creee = await nouvelleInvitation(compte);
      await serveur.publier();
      return messageNouvelleInvitation(creee);
    });

  const basculerCompte = (compte: Compte) =>
    exclusif(async () => {
      const change = await basculerActifCompte(compte.id, utilisateur);
      await rechargerComptes();
      if (!change) return null;
      // While sharing is on: publishing the accounts ends a revoked account's sessions on the server,
      // and one cycle then brings the server's session list back to the screen.
      await serveur.publier();
      await serveur.synchroniserMaintenant().catch(() => undefined);
      return messageCompteBascule(change.identifiant, change.actif);
    });

  const validerCode = () =>
    exclusif(async () => {
      const saisi = code.trim();
      if (!/^\d{6}$/.test(saisi)) return MESSAGES_EQUIPE.codeInvalide;
      const invitations = await lireInvitations();
      const trouvee = invitations.find((candidate) => candidate.code === saisi);
      if (!trouvee) return MESSAGES_EQUIPE.codeIntrouvable;
      const verdict = validerInvitation(trouvee, saisi);
      if (!verdict.valide) return verdict.message;
      await enregistrerInvitations(invitations.map((candidate) => (candidate === trouvee ? { ...candidate, statut: 'consommee' } : candidate)));
      await ajouterJournal(trouvee.identifiant, ACTION_INVITATION_VALIDEE, trouvee.code, '15min_ok');
      if (monte.current) setCode('');
      return messageInvitationValidee(trouvee);
    });

  const messageInvitationCourante = invitation ? messageInvitation(PRODUIT.nom, invitation, formulaire.valeurs.nomWifi, signataire.nomComplet) : '';

  const copier = async (texte: string, reussite: string) => {
    message.annoncerTexte((await ecrirePressePapiers(texte)) ? reussite : MESSAGES_EQUIPE.copieImpossible);
  };

  return {
    etat,
    comptes,
    invitation,
    messageInvitationCourante,
    message: message.annonce,
    code,
    definirCode: setCode,
    occupe,
    creation,
    basculerServeur,
    revoquerAppareil,
    creer,
    inviter,
    basculerCompte,
    validerCode,
    copierLien: () => (invitation ? copier(invitation.lien_local, MESSAGES_EQUIPE.lienCopie) : Promise.resolve()),
    copierMessage: () => (invitation ? copier(messageInvitationCourante, MESSAGES_EQUIPE.messageCopie) : Promise.resolve()),
    envoyerWhatsApp: async () => {
      if (!invitation) return;
      const resultat = await ouvrirWhatsApp(messageInvitationCourante, invitation.telephone_whatsapp);
      message.annoncerTexte(resultat.message);
    },
  };
}
