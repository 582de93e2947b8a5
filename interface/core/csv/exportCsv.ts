// CSV export of the listed records: UTF-8 with byte-order mark, ";" between cells, CR LF between lines,
// the field labels as header, one line per record in the order listed.

import { enregistrerFichier, type ResultatFichier, texteVersBase64 } from '../../bridge';
import type { DefinitionModule, Fiche } from '../catalogue/types';
import { dateDuJour } from '../valeurs/dates';
import { echapperCsv } from './echappement';

export const TYPE_MEDIA_CSV = 'text/csv;charset=utf-8';
const MARQUE_ORDRE_OCTETS = '\uFEFF';

/** The file's text, byte-order mark first. Envelope fields are not written. */
export function construireCsv(module: DefinitionModule, fiches: readonly Fiche[]): string {
  const lignes = [module.champs.map((champ) => echapperCsv(champ.libelle)).join(';')];
  for (const fiche of fiches) lignes.push(module.champs.map((champ) => echapperCsv(fiche[champ.cle])).join(';'));
  return MARQUE_ORDRE_OCTETS + lignes.join('\r\n');
}

/** "module1-01-12-2026.csv": the module id and the local date of `maintenant`. */
export function nomFichierCsv(moduleId: string, maintenant: Date): string {
  return `${moduleId}-${dateDuJour(maintenant).replace(/\//g, '-')}.csv`;
}

/** Saves the file through the host (or a browser download) and gives the message to show. */
export async function exporterCsv(
  module: DefinitionModule,
  fiches: readonly Fiche[],
  maintenant: Date = new Date(),
  enregistrer: typeof enregistrerFichier = enregistrerFichier,
): Promise<{ ok: boolean; message: string; resultat: ResultatFichier }> {
  const contenu = texteVersBase64(construireCsv(module, fiches));
  const resultat = await enregistrer(nomFichierCsv(module.id, maintenant), TYPE_MEDIA_CSV, contenu, false);
  const message = resultat.ok ? `${fiches.length} ligne(s) CSV exportée(s). ${resultat.message}` : resultat.message;
  return { ok: resultat.ok, message, resultat };
}
