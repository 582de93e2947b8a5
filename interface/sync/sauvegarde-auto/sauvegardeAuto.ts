// One automatic backup: read the kept key, build the same payload as the manual backup, encrypt it under
// the key with a fresh nonce, write the same file text into the folder, then apply the rotation. The
// outcome is returned, never thrown: the caller records it for the settings card and the home dashboard.

import { texteEchec } from '../../bridge';
import { chiffrerAvecCle } from '../sauvegarde/chiffrement';
import { construireChargeUtile } from '../sauvegarde/chargeUtile';
import { base64FichierEnveloppe } from '../sauvegarde/fichierEnveloppe';
import { lireCleAuto, octetsCleAuto } from './cle';
import { ecrireSauvegardeAuto, lireCleHote, listerSauvegardesAuto, supprimerSauvegardesAuto } from './hoteAuto';
import { MESSAGES_AUTO, raisonEcriture } from './messages';
import { nomFichierAuto } from './nomFichier';
import { nomsASupprimer } from './rotation';
import { type Structure } from '../../core';

export type ResultatSauvegardeAuto =
  /** No key is kept: the backups are off, nothing was done. */
  { etat: 'inactive' } | { etat: 'reussie'; fichier: string; chemin: string } | { etat: 'echec'; raison: string };

export async function sauvegarderAutomatiquement(structure: Structure, instant: Date): Promise<ResultatSauvegardeAuto> {
  const lue = await lireCleHote();
  if (lue.ok && lue.valeur === null) return { etat: 'inactive' };
  const cle = lue.ok && lue.valeur !== null ? lireCleAuto(lue.valeur) : null;
  if (!cle) {
    if (!lue.ok) console.error('Clé des sauvegardes automatiques :', lue.erreur);
    return { etat: 'echec', raison: MESSAGES_AUTO.cleIllisible };
  }

  let contenu: string;
  try {
    const octets = octetsCleAuto(cle);
    const chargeUtile = await construireChargeUtile(structure, instant);
    const { iterations, sel, iv, donnees } = await chiffrerAvecCle(chargeUtile, octets.cle, octets.sel, cle.iterations);
    contenu = await base64FichierEnveloppe(iterations, sel, iv, donnees);
  } catch (raison) {
    console.error('Sauvegarde automatique :', raison);
    return { etat: 'echec', raison: MESSAGES_AUTO.lectureDonnees + texteEchec(raison) };
  }

  const fichier = nomFichierAuto(instant);
  const ecrite = await ecrireSauvegardeAuto(cle.dossier, fichier, contenu);
  if (!ecrite.ok) return { etat: 'echec', raison: raisonEcriture(cle.dossier, ecrite.erreur) };

  // The backup is on disk: a rotation that fails only leaves older files in place, to be removed next time.
  const liste = await listerSauvegardesAuto(cle.dossier);
  const retires = liste.ok ? nomsASupprimer(liste.noms).filter((nom) => nom !== fichier) : [];
  if (!liste.ok) console.error('Rotation des sauvegardes automatiques :', liste.erreur);
  if (retires.length > 0) {
    const suppression = await supprimerSauvegardesAuto(cle.dossier, retires);
    if (!suppression.ok) console.error('Rotation des sauvegardes automatiques :', suppression.erreur);
  }
  return { etat: 'reussie', fichier, chemin: ecrite.valeur ?? fichier };
}
