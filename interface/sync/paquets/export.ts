// Export of the sync package: every record of the five module tables except training records (example
// records included), and the tombstone list, saved under the Documents folder.

import { enregistrerFichier, texteVersBase64 } from '../../bridge';
import { lireDansTransaction, TABLE_META, tablesModules, CLE_TOMBSTONES, type Fiche, lireListeTombstones, idCourtAppareil } from '../../core';
// The installation's identifier is kept by the shell (it also shows it on the home dashboard); this one
// file depends on the records core only.
import type { ResultatSync } from '../types';
import { construirePaquet, nomFichierPaquet, texteDuPaquet, TYPE_MEDIA_PAQUET } from './format';

export const MESSAGE_ECHEC_EXPORT = "Export du paquet impossible : la base locale n'a pas pu être lue.";

/** The module tables without training records, and the tombstone list, read in one transaction. */
async function lireContenu(): Promise<{ tables: Map<string, Fiche[]>; tombstones: unknown[] }> {
  return lireDansTransaction([...tablesModules, TABLE_META], async (transaction) => {
    const demandes = tablesModules.map((table) => transaction.objectStore(table).getAll());
    const demandeTombstones = transaction.objectStore(TABLE_META).get(CLE_TOMBSTONES);
    const tables = new Map<string, Fiche[]>();
    for (const [position, demande] of demandes.entries()) {
      const fiches = (await demande) as Fiche[];
      tables.set(
        tablesModules[position],
        fiches.filter((fiche) => fiche.est_formation !== true),
      );
    }
    const entree = (await demandeTombstones) as { valeur?: unknown } | undefined;
    return { tables, tombstones: lireListeTombstones(entree?.valeur) };
  });
}

export async function exporterPaquetSync(options: { maintenant?: Date } = {}): Promise<ResultatSync> {
  let contenu: Awaited<ReturnType<typeof lireContenu>>;
  let appareil: string;
  try {
    contenu = await lireContenu();
    appareil = await idCourtAppareil();
  } catch {
    return { ok: false, message: MESSAGE_ECHEC_EXPORT };
  }
  const maintenant = options.maintenant ?? new Date();
  const paquet = construirePaquet(appareil, maintenant, contenu.tables, contenu.tombstones);
  const resultat = await enregistrerFichier(nomFichierPaquet(maintenant), TYPE_MEDIA_PAQUET, texteVersBase64(texteDuPaquet(paquet)), false);
  if (!resultat.ok) return { ok: false, message: resultat.message };
  return {
    ok: true,
    chemin: resultat.chemin,
    message: `Paquet de synchronisation exporté (incluant ${paquet.tombstones.length} suppression(s)). ${resultat.message}`,
  };
}
