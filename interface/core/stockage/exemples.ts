// Example records of the five modules, created and erased in bulk from the dashboard and settings.

import { appliquerCalculs, catalogueModules, tablesModules } from '../catalogue/catalogue';
import type { Fiche } from '../catalogue/types';
import { instantIso } from '../horloge';
import { ajouterJournal } from '../journal/journal';
import { ecrireDansTransaction } from './base';
import { TABLE_JOURNAL } from './schema';
import type { FicheStockee } from './types';

/** Id of the n-th example (1-based) of a module: `ex-module1-1`. */
export function idExemple(moduleId: string, n: number): string {
  return `ex-${moduleId}-${n}`;
}

/**
 * Creates the examples that are not there yet (by id), with their computed fields, and appends one
 * "GENERATION_EXEMPLES" entry, also when nothing was created. Returns the number created (15 on an
 * empty store). No tombstone handling and no entry per record.
 */
export async function genererExemples(utilisateur: string): Promise<number> {
  const maintenant = instantIso();
  return ecrireDansTransaction([...tablesModules, TABLE_JOURNAL], async (transaction) => {
    let crees = 0;
    for (const module of catalogueModules) {
      const magasin = transaction.objectStore(module.table);
      for (const [position, exemple] of module.exemples.entries()) {
        const id = idExemple(module.id, position + 1);
        if ((await magasin.count(id)) > 0) continue;
        // Business fields in the module's field order, computed fields filled in.
        const champs: Fiche = {};
        for (const champ of module.champs) {
          if (champ.cle in exemple || champ.type === 'calcule') champs[champ.cle] = exemple[champ.cle];
        }
        const fiche: FicheStockee = {
          ...appliquerCalculs(module, { ...champs, ...exemple }),
          id,
          op_uuid: `op-${id}`,
          version_enregistrement: 1,
          cree_le: maintenant,
          modifie_le: maintenant,
          est_exemple: true,
          est_formation: false,
        };
        await magasin.put(fiche);
        crees++;
      }
    }
    await ajouterJournal(utilisateur, 'GENERATION_EXEMPLES', 'tous_modules', `nb=${crees}`, transaction);
    return crees;
  });
}

/**
 * Deletes every record whose `est_exemple` is exactly true, in the five tables, and appends one
 * "EFFACEMENT_EXEMPLES" entry, also when nothing was deleted. Writes no tombstones: the erasure stays
 * on this device. Returns the number deleted.
 */
export async function effacerExemples(utilisateur: string): Promise<number> {
  return ecrireDansTransaction([...tablesModules, TABLE_JOURNAL], async (transaction) => {
    let effaces = 0;
    for (const table of tablesModules) {
      const magasin = transaction.objectStore(table);
      const fiches = (await magasin.getAll()) as Fiche[];
      const ids = fiches.filter((fiche) => fiche.est_exemple === true).map((fiche) => fiche.id as IDBValidKey);
      for (const id of ids) await magasin.delete(id);
      effaces += ids.length;
    }
    await ajouterJournal(utilisateur, 'EFFACEMENT_EXEMPLES', 'tous_modules', `nb=${effaces}`, transaction);
    return effaces;
  });
}
