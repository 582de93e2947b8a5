// The learner's results in the `formation` table, and the practice records counted per module. These
// results carry no record envelope, are not journalled and travel nowhere (backups, packages, snapshot).

import { catalogueModules, tablesModules, ecrireDansTransaction, lireDansTransaction, TABLE_FORMATION } from '../core';
import { idResultat, resultatApresEvaluation, type ResultatFormation } from './notation';

/** What the screen keeps of a stored result; every field is checked, so a damaged record shows as none. */
export interface ResultatLu {
  note?: number;
  date_reussite?: string;
  date_delivrance?: string;
  reference?: string;
}

/** Results by module id. */
export type ResultatsApprenant = Record<string, ResultatLu>;

const texte = (valeur: unknown): string | undefined => (typeof valeur === 'string' ? valeur : undefined);

/** Keeps the records of `apprenant` (compared as text) whose `module_id` is a text, by module id. */
export function resultatsDeLApprenant(fiches: readonly unknown[], apprenant: string): ResultatsApprenant {
  const resultats: ResultatsApprenant = {};
  for (const fiche of fiches) {
    if (typeof fiche !== 'object' || fiche === null) continue;
    const { apprenant_id, module_id, note, date_reussite, date_delivrance, reference } = fiche as Record<string, unknown>;
    if (String(apprenant_id) !== apprenant || typeof module_id !== 'string') continue;
    resultats[module_id] = {
      note: typeof note === 'number' && Number.isFinite(note) ? note : undefined,
      date_reussite: texte(date_reussite),
      date_delivrance: texte(date_delivrance),
      reference: texte(reference),
    };
  }
  return resultats;
}

export async function lireResultats(apprenant: string): Promise<ResultatsApprenant> {
  const fiches = await lireDansTransaction([TABLE_FORMATION], (transaction) => transaction.objectStore(TABLE_FORMATION).getAll());
  return resultatsDeLApprenant(fiches, apprenant);
}

/**
 * Stores an attempt marked `note`: the stored result is read and replaced in the same transaction, so
 * the best mark, the dates and the reference are decided against what is really stored.
 */
export async function enregistrerEvaluation(apprenant: string, moduleId: string, note: number, maintenant: Date = new Date()): Promise<ResultatFormation> {
  return ecrireDansTransaction([TABLE_FORMATION], async (transaction) => {
    const magasin = transaction.objectStore(TABLE_FORMATION);
    const precedent = (await magasin.get(idResultat(apprenant, moduleId))) as Partial<ResultatFormation> | undefined;
    const resultat = resultatApresEvaluation(precedent, apprenant, moduleId, note, maintenant);
    await magasin.put(resultat);
    return resultat;
  });
}

/** Practice records (`est_formation` set) per module id, read in one transaction. */
export async function compterFichesPratique(): Promise<Record<string, number>> {
  const tables = await lireDansTransaction([...tablesModules], (transaction) =>
    Promise.all(tablesModules.map((table) => transaction.objectStore(table).getAll() as Promise<Record<string, unknown>[]>)),
  );
  const comptes: Record<string, number> = {};
  catalogueModules.forEach((module, position) => {
    comptes[module.id] = (tables[position] ?? []).filter((fiche) => fiche.est_formation === true).length;
  });
  return comptes;
}
