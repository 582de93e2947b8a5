// When the automatic backups run. Three moments, each only when data changed since the last backup
// written: the session is locked, the application is closing, and, while it runs, a check every minute
// that makes at most one backup an hour. Turning the backups on and "Sauvegarder maintenant" run one at
// once, changed or not. Runs wait for one another in a queue, so two writes never overlap, and each one
// looks again whether it is still needed when its turn comes (a lock right after an hourly backup with no
// change between writes nothing).

import { ecrireEnAttente, lireEnAttente, lireEtatAuto, noterEchec, noterReussite } from './etat';
import type { ResultatSauvegardeAuto } from './sauvegardeAuto';

export const INTERVALLE_HORAIRE_MS = 60 * 60 * 1000;
/** How often the running application looks whether the hourly backup is due. */
export const PERIODE_VERIFICATION_MS = 60 * 1000;

export type MotifSauvegarde = 'verrouillage' | 'fermeture' | 'horaire' | 'activation' | 'manuelle';

export interface Planificateur {
  /** A committed write changed the data. */
  noterChangement(): void;
  /** Queues a backup for this reason; resolves with its outcome, or null when none was needed. */
  demander(motif: MotifSauvegarde): Promise<ResultatSauvegardeAuto | null>;
}

export interface OptionsPlanificateur {
  /** Makes one backup at the given instant (the engine, with the profile in memory). */
  executer(instant: Date): Promise<ResultatSauvegardeAuto>;
  maintenant?: () => number;
}

const FORCES: ReadonlySet<MotifSauvegarde> = new Set(['activation', 'manuelle']);

export function creerPlanificateur({ executer, maintenant = Date.now }: OptionsPlanificateur): Planificateur {
  let revision = 0;
  let enAttente = lireEnAttente();
  // The hourly rule counts from the last attempt, so a folder that keeps failing is tried once an hour,
  // not every minute; at start, from the last backup written.
  const derniere = lireEtatAuto().derniere;
  let dernierEssai = derniere ? new Date(derniere.instant).getTime() || 0 : 0;
  let file: Promise<unknown> = Promise.resolve();

  const executerSiBesoin = async (motif: MotifSauvegarde): Promise<ResultatSauvegardeAuto | null> => {
    if (!FORCES.has(motif) && !enAttente) return null;
    if (motif === 'horaire' && maintenant() - dernierEssai < INTERVALLE_HORAIRE_MS) return null;
    const vue = revision;
    const instant = new Date(maintenant());
    dernierEssai = instant.getTime();
    let resultat: ResultatSauvegardeAuto;
    try {
      resultat = await executer(instant);
    } catch (raison) {
      console.error('Sauvegarde automatique :', raison);
      resultat = { etat: 'echec', raison: 'erreur inattendue' };
    }
    if (resultat.etat === 'reussie') {
      noterReussite(instant.toISOString(), resultat.fichier, resultat.chemin);
      // A change committed while the file was being written is not in it: still waiting.
      if (revision === vue) {
        enAttente = false;
        ecrireEnAttente(false);
      }
    } else if (resultat.etat === 'echec') {
      noterEchec(instant.toISOString(), resultat.raison);
    }
    return resultat;
  };

  return {
    noterChangement() {
      revision++;
      if (!enAttente) {
        enAttente = true;
        ecrireEnAttente(true);
      }
    },
    demander(motif) {
      const tour = file.then(() => executerSiBesoin(motif));
      file = tour.catch(() => undefined);
      return tour;
    },
  };
}
