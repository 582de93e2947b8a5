// Creation of the owner account at the first start of the master device, with the organisation profile.

import { signalerEchec } from '../../bridge';
import {
  ajouterJournal,
  ecrireDansTransaction,
  instantIso,
  TABLE_COMPTES,
  TABLE_JOURNAL,
  TABLE_PARAMETRES,
  uuid,
  ecrireStructure,
  type Structure,
} from '../../core';
import type { Compte } from './compte';
import { genererSelHex, hacherSecret } from './secret';
import { estPinValide } from './validation';

export type ResultatInitialisation = { ok: true; compte: Compte } | { ok: false; message: string };

export const MESSAGE_IDENTIFIANT_PROPRIETAIRE = "L'identifiant Propriétaire est obligatoire.";
export const MESSAGE_PIN_SIX_CHIFFRES = 'Le code PIN doit comporter exactement 6 chiffres.';
export const MESSAGE_PROPRIETAIRE_EXISTANT = 'Un compte existe déjà sur cet appareil : déverrouillez-le avec son code PIN.';

/** The derivation in progress, shared by a second call made before it ends (a double click). */
let enCours: Promise<ResultatInitialisation> | null = null;

/**
 * Creates the owner (the identifier as typed, trimmed, case kept; the PIN only as its salted hash), stores the
 * profile and journals "INITIALISATION", all in one transaction. Opening the session is the caller's step.
 *
 * A second owner can never result: a call made while one runs gets the same outcome, and the transaction
 * itself refuses when the table already holds an account (another window, an earlier run).
 */
export function initialiserProprietaire(identifiant: string, pin: string, structure: Structure): Promise<ResultatInitialisation> {
  if (!enCours) {
    enCours = creerProprietaire(identifiant.trim(), pin, structure).finally(() => {
      enCours = null;
    });
  }
  return enCours;
}

async function creerProprietaire(identifiant: string, pin: string, structure: Structure): Promise<ResultatInitialisation> {
  if (!identifiant) return { ok: false, message: MESSAGE_IDENTIFIANT_PROPRIETAIRE };
  if (!estPinValide(pin)) return { ok: false, message: MESSAGE_PIN_SIX_CHIFFRES };
  try {
    const sel = genererSelHex();
    const pinHash = await hacherSecret(pin, sel);
    const compte: Compte = {
      id: uuid(),
      identifiant,
      nom_affiche: identifiant,
      nom_complet: structure.signataireNom.trim() || identifiant,
      role: 'proprietaire',
      sel_hex: sel,
      pin_hash_hex: pinHash,
      actif: true,
      cree_le: instantIso(),
    };
    const cree = await ecrireDansTransaction([TABLE_COMPTES, TABLE_PARAMETRES, TABLE_JOURNAL], async (transaction) => {
      const comptes = transaction.objectStore(TABLE_COMPTES);
      if ((await comptes.count()) > 0) return false;
      await comptes.add(compte);
      await ecrireStructure(structure, transaction);
      await ajouterJournal(identifiant, 'INITIALISATION', 'appareil_maitre', structure.nomOrganisme, transaction);
      return true;
    });
    return cree ? { ok: true, compte } : { ok: false, message: MESSAGE_PROPRIETAIRE_EXISTANT };
  } catch (raison) {
    return { ok: false, message: "Échec de l'initialisation : " + signalerEchec('Initialisation', raison) };
  }
}
