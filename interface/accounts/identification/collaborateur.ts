// Creation of a collaborator account by the owner (the team screen owns the form and what follows).

import { signalerEchec } from '../../bridge';
import { ecrireDansTransaction, instantIso, TABLE_COMPTES, uuid } from '../../core';
import { compteLu, lireComptes, memeIdentifiant, type Compte } from './compte';
import { ROLE_COLLABORATEUR_PAR_DEFAUT, type Role } from './roles';
import { genererSelHex, hacherSecret } from './secret';
import { estPinValide } from './validation';

export interface DemandeCollaborateur {
  nomComplet: string;
  identifiant: string;
  motDePasse: string;
  pin: string;
  role?: Role;
  telephoneWhatsapp?: string;
}

export type ResultatCollaborateur = { valide: true; compte: Compte } | { valide: false; erreur: string };

export const MESSAGE_COLLABORATEUR_INCOMPLET =
  "Saisissez le nom complet, l'identifiant, un mot de passe initial (6 caractères min.) et un PIN initial à 6 chiffres.";
export const MESSAGE_IDENTIFIANT_EXISTANT = 'Cet identifiant existe déjà sur cet appareil.';

const LONGUEUR_MIN_MOT_DE_PASSE = 6;

/** Identifiers (lower case) whose creation is deriving its hashes right now. */
const enCours = new Set<string>();

/**
 * Validates, hashes the PIN and the password under one new salt, and stores the account. The identifier is
 * unique ignoring case: checked before the derivations, refused while a creation of the same identifier is
 * deriving (a double click), and checked again inside the write transaction, so two accounts can never
 * share it.
 */
export async function creerCollaborateur(demande: DemandeCollaborateur): Promise<ResultatCollaborateur> {
  const nomComplet = demande.nomComplet.trim();
  const identifiant = demande.identifiant.trim().toLowerCase();
  if (!nomComplet || !identifiant || demande.motDePasse.length < LONGUEUR_MIN_MOT_DE_PASSE || !estPinValide(demande.pin)) {
    return { valide: false, erreur: MESSAGE_COLLABORATEUR_INCOMPLET };
  }
  if (enCours.has(identifiant)) return { valide: false, erreur: MESSAGE_IDENTIFIANT_EXISTANT };
  enCours.add(identifiant);
  try {
    if (await identifiantPris(identifiant)) return { valide: false, erreur: MESSAGE_IDENTIFIANT_EXISTANT };
    const sel = genererSelHex();
    const pinHash = await hacherSecret(demande.pin, sel);
    const motDePasseHash = await hacherSecret(demande.motDePasse, sel);
    const compte: Compte = {
      id: uuid(),
      identifiant,
      nom_affiche: identifiant,
      nom_complet: nomComplet,
      role: demande.role ?? ROLE_COLLABORATEUR_PAR_DEFAUT,
      sel_hex: sel,
      pin_hash_hex: pinHash,
      mot_de_passe_hash_hex: motDePasseHash,
      actif: true,
      premier_acces: true,
      telephone_whatsapp: (demande.telephoneWhatsapp ?? '').trim(),
      cree_le: instantIso(),
    };
    const cree = await ecrireDansTransaction([TABLE_COMPTES], async (transaction) => {
      const comptes = transaction.objectStore(TABLE_COMPTES);
      const existants = (await comptes.getAll()).map(compteLu);
      if (existants.some((existant) => memeIdentifiant(existant.identifiant, identifiant))) return false;
      await comptes.add(compte);
      return true;
    });
    return cree ? { valide: true, compte } : { valide: false, erreur: MESSAGE_IDENTIFIANT_EXISTANT };
  } catch (raison) {
    return { valide: false, erreur: 'Échec de la création du compte : ' + signalerEchec('Création du compte', raison) };
  } finally {
    enCours.delete(identifiant);
  }
}

async function identifiantPris(identifiant: string): Promise<boolean> {
  return (await lireComptes()).some((compte) => memeIdentifiant(compte.identifiant, identifiant));
}
