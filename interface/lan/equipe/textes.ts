// What the team screen says: the messages of its own actions (the server's actions return theirs), and
// the small formats of its tables.

import { UTILISATEUR_PROPRIETAIRE } from '../../core';
import type { EssaiRetenu } from '../serveur/types';
import type { Invitation } from '../invitations/invitation';

export const MESSAGES_EQUIPE = Object.freeze({
  codeInvalide: "Saisissez le code d'invitation à 6 chiffres.",
  codeIntrouvable: "Aucun code d'invitation correspondant trouvé sur cet appareil maître.",
  lienCopie: "Lien d'invitation exact copié dans le presse-papiers.",
  messageCopie: "Message d'invitation copié dans le presse-papiers.",
  // The clipboard can refuse (no focus, a policy of the web view): the user is told, never a false success.
  copieImpossible: 'Copie impossible dans le presse-papiers : sélectionnez le texte affiché puis copiez-le (Ctrl+C).',
  actionImpossible: 'Action impossible : ',
});

export function messageCollaborateurCree(invitation: Invitation): string {
  return `Collaborateur créé (premier accès protégé). Invitation ${invitation.code} valable 15 minutes prête.`;
}

export function messageNouvelleInvitation(invitation: Invitation): string {
  return `Nouvelle invitation 15 minutes générée pour ${invitation.nom_complet} : code ${invitation.code}.`;
}

export function messageCompteBascule(identifiant: string, reactive: boolean): string {
  return reactive ? `Compte ${identifiant} réactivé.` : `Accès de ${identifiant} révoqué immédiatement.`;
}

export function messageInvitationValidee(invitation: Invitation): string {
  return (
    `Invitation ${invitation.code} vérifiée et validée pour ${invitation.nom_complet} (${invitation.identifiant}). ` + 'Ce collaborateur peut se connecter.'
  );
}

/** The journal's user for the screen's actions: the signed-in identifier, "proprietaire" without one. */
export function utilisateurJournal(identifiant: string | undefined): string {
  return identifiant?.trim() ? identifiant : UTILISATEUR_PROPRIETAIRE;
}

const deuxChiffres = (n: number) => String(n).padStart(2, '0');

/** An instant in ms as the local time HH:MM:SS; empty when it is not a finite number. */
export function heureLocale(instantMs: unknown): string {
  if (typeof instantMs !== 'number' || !Number.isFinite(instantMs)) return '';
  const date = new Date(instantMs);
  return `${deuxChiffres(date.getHours())}:${deuxChiffres(date.getMinutes())}:${deuxChiffres(date.getSeconds())}`;
}

/** "Nom (identifiant)" as the sessions table names a collaborator. */
export function collaborateurSession(nomComplet: string, identifiant: string): string {
  return `${nomComplet} (${identifiant})`;
}

/** Who a held-back entry is about, as the owner reads it. */
export function sujetEssaiRetenu(essai: EssaiRetenu): string {
  if (essai.genre === 'compte') return `Compte ${essai.cle}`;
  const motif = essai.motif === 'code' ? " (codes d'invitation)" : essai.motif === 'connexion' ? ' (connexions)' : '';
  return `Adresse ${essai.cle}${motif}`;
}

/** The WhatsApp field's first value: the organisation country's dialling code and a space. */
export function prefixeWhatsApp(indicatif: string): string {
  return `${indicatif} `;
}

export const PREFIXE_WHATSAPP_INITIAL = prefixeWhatsApp('+242');
export const NOM_WIFI_INITIAL = 'Wi-Fi Équipe';
