// The host commands of the automatic backups: the default folder, writing a file there, listing and
// removing the automatic backups of a folder, and keeping, reading or erasing the key file (kept by the
// host in its local data folder, readable by the owner's account only).

import { appeler, type ReponseHote } from '../../bridge';

/** The default folder's absolute path ("Sauvegardes" beside the exported documents), or null without a host. */
export async function dossierParDefaut(): Promise<string | null> {
  const reponse = await appeler('dossier_sauvegardes_auto_defaut');
  return reponse.ok && reponse.valeur ? reponse.valeur : null;
}

/** Writes the file; its value is the path written. `dossier` "" is the default folder. */
export function ecrireSauvegardeAuto(dossier: string, nomFichier: string, contenuBase64: string): Promise<ReponseHote> {
  return appeler('ecrire_sauvegarde_auto', { dossier, nomFichier, contenuBase64 });
}

/** The automatic backups' names in `dossier`; the host answers with an array or with its JSON text. */
export async function listerSauvegardesAuto(dossier: string): Promise<{ ok: true; noms: string[] } | { ok: false; erreur: string }> {
  const reponse = await appeler('lister_sauvegardes_auto', { dossier });
  if (!reponse.ok) return reponse;
  let valeur: unknown = reponse.valeur;
  if (typeof valeur === 'string') {
    try {
      valeur = JSON.parse(valeur);
    } catch {
      return { ok: false, erreur: 'liste des sauvegardes illisible' };
    }
  }
  if (valeur === null) return { ok: true, noms: [] };
  if (!Array.isArray(valeur) || !valeur.every((nom) => typeof nom === 'string')) return { ok: false, erreur: 'liste des sauvegardes illisible' };
  return { ok: true, noms: valeur };
}

export function supprimerSauvegardesAuto(dossier: string, noms: readonly string[]): Promise<ReponseHote> {
  return appeler('supprimer_sauvegardes_auto', { dossier, noms: JSON.stringify(noms) });
}

export function enregistrerCleHote(contenu: string): Promise<ReponseHote> {
  return appeler('enregistrer_cle_sauvegarde_auto', { contenu });
}

/** The key file's text; value null when no key is kept. */
export function lireCleHote(): Promise<ReponseHote> {
  return appeler('lire_cle_sauvegarde_auto');
}

export function effacerCleHote(): Promise<ReponseHote> {
  return appeler('effacer_cle_sauvegarde_auto');
}
