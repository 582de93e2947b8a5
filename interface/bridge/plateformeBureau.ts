// The desktop window's platform: every operation goes to the native host through its bridge. A refusal of
// the host is final (no download, no other window is tried): the web view would not honour them, and the
// user must never get a file somewhere other than where the message says.

import type { CommandeHote, ResultatHote } from '../definitions';
import { nomDossierApplication } from './dossierApplication';
import { texteErreur, type HoteVelmor, type ReponseHote } from './hote';
import { nomSysteme } from './nomSysteme';
import type { ArgumentsAppel, Plateforme, ResultatFichier, ResultatOuverture } from './plateforme';

export function plateformeBureau(hote: HoteVelmor): Plateforme {
  /**
   * Never throws: a rejection of the bridge, or a bridge that throws before it returns a promise, comes
   * back as `ok` false with its text. The value is trusted to have the declared kind: the host's command
   * table is tested against the same declaration.
   */
  async function appeler<C extends CommandeHote>(commande: C, ...valeurs: ArgumentsAppel<C>): Promise<ReponseHote<ResultatHote<C>>> {
    const [nommes = {}] = valeurs as [Record<string, unknown>?];
    try {
      const valeur = await hote.invoquer(commande, nommes);
      return { ok: true, valeur: (valeur ?? null) as ResultatHote<C> };
    } catch (raison) {
      return { ok: false, erreur: texteErreur(raison) };
    }
  }

  async function enregistrerFichier(nomFichier: string, _typeMedia: string, contenuBase64: string, ouvrirApres: boolean): Promise<ResultatFichier> {
    const reponse = await appeler('enregistrer_fichier_local', { dossierApp: nomDossierApplication(), nomFichier, contenuBase64, ouvrirApres });
    if (!reponse.ok) return { ok: false, message: `Échec d'enregistrement ${nomSysteme()} : ` + reponse.erreur };
    const chemin = reponse.valeur ?? '';
    return { ok: true, chemin, message: 'Fichier enregistré dans : ' + chemin };
  }

  async function ouvrirLienExterne(url: string): Promise<ResultatOuverture> {
    const reponse = await appeler('ouvrir_url_externe', { url });
    return reponse.ok ? { ok: true } : { ok: false, erreur: reponse.erreur };
  }

  return { avecHote: true, appeler, enregistrerFichier, ouvrirLienExterne };
}
