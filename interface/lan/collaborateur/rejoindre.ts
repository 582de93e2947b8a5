// The join screen's two exchanges with the owner's server, without React: checking an invitation code, and
// signing in (salt lookup when needed, the form's checks, the hashes, the sign-in request). Each gives back
// either what the screen keeps or the one message to show.

import { genererSelHex, hacherSecret, estPinValide } from '../../accounts';
import { connecterCollaborateur, demanderSel, rejoindreEquipe, type DemandeConnexion } from './api';
import { libelleAppareil } from './appareil';
import {
  controlerIdentifiantEtPin,
  controlerSecrets,
  identifiantNormalise,
  LONGUEUR_MIN_MOT_DE_PASSE,
  premierAccesACompleter,
  type NatureCompte,
  type SaisieConnexion,
} from './premierAcces';
import type { ComptePublic, ReponseJson } from './types';

export const MESSAGE_CODE_INVALIDE = "Saisissez le code d'invitation à 6 chiffres fourni par le Propriétaire.";
export const MESSAGE_CODE_REFUSE = "Code d'invitation refusé par l'appareil maître.";
export const MESSAGE_RESEAU_INVITATION = "Impossible de joindre l'appareil maître sur le réseau Wi-Fi local.";
export const MESSAGE_COMPTE_INTROUVABLE = "Compte collaborateur introuvable sur l'appareil maître.";
export const MESSAGE_CONNEXION_REFUSEE = "Connexion refusée par l'appareil maître.";
export const MESSAGE_COMMUNICATION = "Erreur de communication avec l'appareil maître sur le Wi-Fi local.";

/** The account's salt and kind, as the server gave them. */
export interface AccesConnu extends NatureCompte {
  sel: string;
}

/** A validated invitation: who it is for, and the code, presented again at sign-in. */
export interface InvitationValidee {
  identifiant: string;
  nom: string;
  code: string;
  acces: AccesConnu;
}

export type ResultatInvitation = { ok: true; invitation: InvitationValidee } | { ok: false; message: string };

export type ResultatConnexion =
  | { ok: true; jeton: string; compte: ComptePublic; structure?: Record<string, unknown> }
  /** `acces`: what a salt lookup made during this attempt taught, to keep whatever the outcome. */
  | { ok: false; message: string; acces?: AccesConnu };

function texte(valeur: unknown): string {
  return typeof valeur === 'string' ? valeur : '';
}

function objet(valeur: unknown): Record<string, unknown> | undefined {
  return typeof valeur === 'object' && valeur !== null && !Array.isArray(valeur) ? (valeur as Record<string, unknown>) : undefined;
}

/** The server's own refusal text, else ours. */
function erreurOu(reponse: ReponseJson, parDefaut: string): string {
  return texte(reponse.erreur) || parDefaut;
}

function accesDe(reponse: ReponseJson): AccesConnu {
  return { sel: texte(reponse.sel_hex), aMotDePasse: reponse.a_mot_de_passe === true, premierAcces: reponse.premier_acces === true };
}

export function messageInvitationValidee(nom: string, premierAcces: boolean): string {
  return premierAcces
    ? `Invitation validée pour ${nom}. Connectez-vous et personnalisez immédiatement votre mot de passe et votre PIN.`
    : `Invitation validée pour ${nom}. Saisissez vos identifiants.`;
}

export async function validerCodeInvitation(saisi: string, f?: typeof fetch): Promise<ResultatInvitation> {
  const code = saisi.trim();
  if (!/^\d{6}$/.test(code)) return { ok: false, message: MESSAGE_CODE_INVALIDE };
  let reponse: ReponseJson;
  try {
    reponse = await rejoindreEquipe(code, f);
  } catch {
    return { ok: false, message: MESSAGE_RESEAU_INVITATION };
  }
  const identifiant = texte(reponse.identifiant);
  if (reponse.ok !== true || !identifiant || !texte(reponse.sel_hex)) {
    return { ok: false, message: erreurOu(reponse, MESSAGE_CODE_REFUSE) };
  }
  return {
    ok: true,
    invitation: { identifiant, nom: texte(reponse.nom_complet) || identifiant, code, acces: accesDe(reponse) },
  };
}

/**
 * The sign-in request. The derivations run one after another: in an insecure context each one is a
 * JavaScript PBKDF2 that yields to the page, and running four at once would only make each slower and the
 * page less responsive. The new secrets share one new salt.
 */
export async function preparerDemandeConnexion(saisie: SaisieConnexion, acces: AccesConnu, codeInvite: string): Promise<DemandeConnexion> {
  const demande: DemandeConnexion = {
    identifiant: identifiantNormalise(saisie.identifiant),
    pin_hash_hex: await hacherSecret(saisie.pin, acces.sel),
    mot_de_passe_hash_hex: acces.aMotDePasse && saisie.motDePasse ? await hacherSecret(saisie.motDePasse, acces.sel) : '',
    code_invite: codeInvite,
    nouveau_sel_hex: '',
    nouveau_pin_hash_hex: '',
    nouveau_mdp_hash_hex: '',
    device_label: libelleAppareil(),
  };
  if (acces.premierAcces && estPinValide(saisie.nouveauPin)) {
    const sel = genererSelHex();
    demande.nouveau_sel_hex = sel;
    demande.nouveau_pin_hash_hex = await hacherSecret(saisie.nouveauPin, sel);
    if (saisie.nouveauMotDePasse.length >= LONGUEUR_MIN_MOT_DE_PASSE) {
      demande.nouveau_mdp_hash_hex = await hacherSecret(saisie.nouveauMotDePasse, sel);
    }
  }
  return demande;
}

/**
 * Signs in with what was typed. `acces` is what the screen already knows of the account (from a join or an
 * earlier lookup), null when the salt is still to be asked for.
 */
export async function connecterAvecSaisie(saisie: SaisieConnexion, acces: AccesConnu | null, codeInvite: string, f?: typeof fetch): Promise<ResultatConnexion> {
  const refus = controlerIdentifiantEtPin(saisie);
  if (refus) return { ok: false, message: refus };
  let appris: AccesConnu | undefined;
  try {
    let connu = acces;
    if (!connu) {
      const reponse = await demanderSel(identifiantNormalise(saisie.identifiant), f);
      if (reponse.ok !== true || !texte(reponse.sel_hex)) {
        return { ok: false, message: erreurOu(reponse, MESSAGE_COMPTE_INTROUVABLE) };
      }
      connu = appris = accesDe(reponse);
      const aCompleter = premierAccesACompleter(saisie, connu);
      if (aCompleter) return { ok: false, message: aCompleter, acces: appris };
    }
    const refusSecrets = controlerSecrets(saisie, connu);
    if (refusSecrets) return { ok: false, message: refusSecrets, acces: appris };

    const reponse = await connecterCollaborateur(await preparerDemandeConnexion(saisie, connu, codeInvite), f);
    const jeton = texte(reponse.token);
    const compte = objet(reponse.compte);
    if (reponse.ok !== true || !jeton || !compte) {
      return { ok: false, message: erreurOu(reponse, MESSAGE_CONNEXION_REFUSEE), acces: appris };
    }
    return { ok: true, jeton, compte: compte as ComptePublic, structure: objet(reponse.structure) };
  } catch {
    // Unreachable server, or a salt the server sent that is not hexadecimal text.
    return { ok: false, message: MESSAGE_COMMUNICATION, acces: appris };
  }
}
