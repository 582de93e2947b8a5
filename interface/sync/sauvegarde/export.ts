// The backup export: payload, encryption, and the file saved under the Documents folder (not opened).

import { enregistrerFichier } from '../../bridge';
import { chiffrerOctets } from './chiffrement';
import { construireChargeUtile } from './chargeUtile';
import { nomFichierSauvegarde, TYPE_MEDIA_SAUVEGARDE } from './enveloppe';
import { base64FichierEnveloppe } from './fichierEnveloppe';
import { PREFIXE_SAUVEGARDE_CREEE } from './messages';
import { type Structure } from '../../core';

/**
 * Builds, encrypts and saves the backup of `structure` and every module record. A failure before the
 * save (store unreadable, passphrase refused) throws, so the dialog stays open with it; the save's own
 * outcome is returned, its failure included.
 */
export async function exporterSauvegarde(structure: Structure, phrase: string): Promise<{ ok: boolean; message: string }> {
  const maintenant = new Date();
  const chargeUtile = await construireChargeUtile(structure, maintenant);
  const { iterations, sel, iv, donnees } = await chiffrerOctets(chargeUtile, phrase);
  const contenu = await base64FichierEnveloppe(iterations, sel, iv, donnees);
  const resultat = await enregistrerFichier(nomFichierSauvegarde(maintenant), TYPE_MEDIA_SAUVEGARDE, contenu, false);
  return resultat.ok ? { ok: true, message: PREFIXE_SAUVEGARDE_CREEE + resultat.message } : { ok: false, message: resultat.message };
}
