// Where the records of a module are read and written: the workspace's list, the record form and the CSV
// import all go through one source. On this device (and in training mode in any setting) that is the
// local store; a collaborator's browser gives the workspace its own source, which reads the host's
// published tables and sends each save or deletion to the host as a mutation.

import type { Fiche } from '../catalogue/types';
import { enregistrerFiche } from '../stockage/enregistrement';
import { enregistrerNouvellesFiches } from './enregistrementGroupe';
import { lireFiches } from '../stockage/lecture';
import { supprimerFiches } from '../stockage/suppression';

/** Outcome of `sauvegarderFiche`. */
export interface ResultatSauvegarde {
  ok: boolean;
  /** The record as stored (or as accepted by the host). */
  fiche?: Fiche;
  /** Shown instead of the screen's own message when present. */
  message?: string;
  /** The host holds a newer version: the form drops the edit and the conflict dialog takes over. */
  conflit?: boolean;
  /** The store itself failed (not a refusal of this record): an import stops instead of going on. */
  panne?: boolean;
}

export interface ResultatSuppression {
  ok: boolean;
  message?: string;
}

export interface SourceFiches {
  /** The module table's records for the current mode (normal or training), in any order. */
  lireFiches(table: string): Promise<Fiche[]>;
  /**
   * The record sink through which every save of the workspace, the form and the CSV import goes.
   * `versionBase` is the edited record's version (none for a new record).
   */
  sauvegarderFiche(table: string, fiche: Fiche, versionBase?: number): Promise<ResultatSauvegarde>;
  /**
   * Optional grouped form of `sauvegarderFiche` for new records (CSV import): the same effect as one
   * call per record, in order, with one result per record. Sources without it get one call per record.
   */
  sauvegarderNouvellesFiches?(table: string, fiches: readonly Fiche[]): Promise<ResultatSauvegarde[]>;
  supprimerFiches(table: string, ids: readonly string[]): Promise<ResultatSuppression>;
  /**
   * Called when the records change outside the workspace (a collaborator's source when the host's
   * tables change); returns the unsubscription. The local store needs none.
   */
  surChangement?(rappel: () => void): () => void;
}

export const MESSAGE_ENREGISTREMENT_ECHOUE = 'Enregistrement non appliqué.';
export const MESSAGE_SUPPRESSION_ECHOUEE = "Suppression non appliquée : la base locale a refusé l'opération.";

/**
 * The local store, signed with the user's `identifiant`. Normal mode sees non-training records only;
 * training mode sees training records only, and its saves create training records.
 */
export function sourceLocale(utilisateur: string, formation: boolean): SourceFiches {
  return {
    async lireFiches(table) {
      const fiches = await lireFiches(table);
      return fiches.filter((fiche) => (fiche.est_formation === true) === formation);
    },
    async sauvegarderFiche(table, fiche) {
      try {
        return { ok: true, fiche: await enregistrerFiche(table, fiche, utilisateur, formation) };
      } catch {
        // Nothing was written: the record, its journal entry and tombstone commit together or not at all.
        return { ok: false, panne: true, message: MESSAGE_ENREGISTREMENT_ECHOUE };
      }
    },
    async sauvegarderNouvellesFiches(table, fiches) {
      try {
        const stockees = await enregistrerNouvellesFiches(table, fiches, utilisateur, formation);
        return stockees.map((fiche) => ({ ok: true, fiche }));
      } catch {
        return fiches.map(() => ({ ok: false, panne: true, message: MESSAGE_ENREGISTREMENT_ECHOUE }));
      }
    },
    async supprimerFiches(table, ids) {
      try {
        await supprimerFiches(table, ids, utilisateur);
        return { ok: true };
      } catch {
        return { ok: false, message: MESSAGE_SUPPRESSION_ECHOUEE };
      }
    },
  };
}
