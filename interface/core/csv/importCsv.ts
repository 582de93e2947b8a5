// CSV import: every row of a chosen file becomes a new record of the module, saved through the
// workspace's record sink. Reading is pure (text in, records out); the saving loop reports progress.

import type { DefinitionChamp, DefinitionModule, Fiche } from '../catalogue/types';
import type { ResultatSauvegarde, SourceFiches } from '../source/source';
import { lireNombreSaisie } from '../valeurs/nombres';
import { estVide } from '../valeurs/vide';
import { rangsCsv, type RangCsv } from './enregistrements';
import { decouperLigneCsv } from './echappement';
import { retirerProtection } from './formules';
import { messageImport, remarquesLigne, type LigneAVerifier } from './rapportImport';

export const MESSAGE_CSV_VIDE = 'Le fichier CSV ne contient aucune donnée à importer.';
export const MESSAGE_CSV_ILLISIBLE = "Impossible de lire ce fichier CSV. Vérifiez l'encodage UTF-8 et les colonnes.";
export const MESSAGE_IMPORT_REFUSE = 'Rôle Lecteur : import CSV refusé.';

/**
 * The file's bytes as text. Only UTF-8 is read (a leading byte-order mark is dropped); anything else
 * gives null rather than a text full of replacement characters that would be saved as such.
 */
export function lireTexteCsv(octets: Uint8Array): string | null {
  try {
    const texte = new TextDecoder('utf-8', { fatal: true }).decode(octets);
    return texte.charCodeAt(0) === 0xfeff ? texte.slice(1) : texte;
  } catch {
    return null;
  }
}

/**
 * A number cell, read as a typed number is: an empty cell is 0; a cell that is not a whole number
 * ("1 500,50", "abc") leaves the field empty rather than holding another number, and the final message
 * names it. No record needs a number there: computed fields and totals count an empty field as 0, and
 * the form asks for the value when the record is next opened.
 */
export function lireNombreCsv(cellule: string): number | '' {
  const lecture = lireNombreSaisie(cellule);
  if (lecture.etat === 'nombre') return lecture.nombre;
  return lecture.etat === 'vide' ? 0 : '';
}

/** For each column of the header, the field it fills: by key, else by label, ignoring case; or none. */
export function correspondanceEntetes(module: DefinitionModule, entetes: readonly string[]): (DefinitionChamp | undefined)[] {
  return entetes.map((entete) => {
    const nom = entete.toLowerCase();
    return module.champs.find((champ) => champ.cle.toLowerCase() === nom) ?? module.champs.find((champ) => champ.libelle.toLowerCase() === nom);
  });
}

/**
 * One row as a new record: mapped cells (numbers read, other cells as written), then the computed
 * fields recomputed and the `auto` values of the fields still empty. Cells beyond the header and
 * columns missing from a short row are left out.
 */
export function ficheDepuisLigne(
  module: DefinitionModule,
  colonnes: readonly (DefinitionChamp | undefined)[],
  cellules: readonly string[],
  maintenant: Date,
): Fiche {
  const fiche: Fiche = { est_exemple: false };
  const nombre = Math.min(colonnes.length, cellules.length);
  for (let position = 0; position < nombre; position++) {
    const champ = colonnes[position];
    if (!champ) continue;
    const cellule = cellules[position];
    fiche[champ.cle] = champ.type === 'entier' || champ.type === 'montant' ? lireNombreCsv(cellule) : cellule;
  }
  for (const champ of module.champs) {
    if (champ.type === 'calcule' && champ.calcule) fiche[champ.cle] = champ.calcule(fiche);
    else if (champ.auto && estVide(fiche[champ.cle])) fiche[champ.cle] = champ.auto(maintenant);
  }
  return fiche;
}

export type LectureCsv = { ok: true; separateur: string; colonnes: (DefinitionChamp | undefined)[]; lignes: RangCsv[] } | { ok: false; message: string };

/** The cells of one row, each without the apostrophe the export puts before a would-be formula. */
export function cellulesCsv(ligne: string, separateur: string): string[] {
  return decouperLigneCsv(ligne, separateur).map(retirerProtection);
}

/**
 * The file's rows ready to import: separator, column mapping and the data rows (still unsplit).
 * A header that names none of the module's fields is refused: its rows would only make records of
 * default values.
 */
export function lireCsv(module: DefinitionModule, texte: string): LectureCsv {
  const rangs = rangsCsv(texte.charCodeAt(0) === 0xfeff ? texte.slice(1) : texte);
  if (rangs.length < 2) return { ok: false, message: MESSAGE_CSV_VIDE };
  const separateur = rangs[0].texte.includes(';') ? ';' : ',';
  const colonnes = correspondanceEntetes(module, cellulesCsv(rangs[0].texte, separateur));
  if (!colonnes.some((champ) => champ !== undefined)) return { ok: false, message: MESSAGE_CSV_ILLISIBLE };
  return { ok: true, separateur, colonnes, lignes: rangs.slice(1) };
}

/**
 * Rows saved per commit when the source can save a group at once. Every commit costs a few
 * milliseconds, so larger groups import faster; this size keeps the page's own work per group short
 * enough for the window to stay responsive, while importing well over a thousand rows per second.
 */
export const TAILLE_LOT_IMPORT = 250;

export interface OptionsImport {
  /** Called after each group of rows with the rows done so far and the total. */
  surProgression?: (faites: number, total: number) => void;
  /** The instant of each row's `auto` values; the clock by default. */
  horloge?: () => Date;
}

export interface ResultatImport {
  /** Rows the sink reported as saved. */
  importees: number;
  /** The count, followed by the first rows to check (see `messageImport`). */
  message: string;
  /** Once the whole file went through: every row saved with a remark, or not saved, in file order. */
  aVerifier?: LigneAVerifier[];
}

/**
 * Saves every data row as a new record through the source, in file order, and gives the message to
 * show: the count of saved rows, then the rows to check (see `rapportImport.ts`). A row the sink refuses
 * is not counted and the import goes on; a failure of the store stops it (rows saved before stay saved).
 */
export async function importerCsv(module: DefinitionModule, texte: string, source: SourceFiches, options: OptionsImport = {}): Promise<ResultatImport> {
  const lecture = lireCsv(module, texte);
  if (!lecture.ok) return { importees: 0, message: lecture.message };
  const horloge = options.horloge ?? (() => new Date());
  const total = lecture.lignes.length;
  let importees = 0;
  let faites = 0;
  const aVerifier: LigneAVerifier[] = [];
  const taille = source.sauvegarderNouvellesFiches ? TAILLE_LOT_IMPORT : 1;
  try {
    while (faites < total) {
      const rangs = lecture.lignes.slice(faites, faites + taille);
      const cellules = rangs.map((rang) => cellulesCsv(rang.texte, lecture.separateur));
      const lot = cellules.map((cellulesRang) => ficheDepuisLigne(module, lecture.colonnes, cellulesRang, horloge()));
      const resultats: ResultatSauvegarde[] = source.sauvegarderNouvellesFiches
        ? await source.sauvegarderNouvellesFiches(module.table, lot)
        : [await source.sauvegarderFiche(module.table, lot[0])];
      if (resultats.some((resultat) => resultat.panne)) {
        return { importees, message: MESSAGE_CSV_ILLISIBLE };
      }
      resultats.forEach((resultat, position) => {
        const remarques = resultat.ok
          ? remarquesLigne(module, lecture.colonnes, cellules[position], lot[position])
          : [{ type: 'refus' as const, message: resultat.message }];
        if (remarques.length > 0) aVerifier.push({ ligne: rangs[position].ligne, remarques });
      });
      importees += resultats.filter((resultat) => resultat.ok).length;
      faites += lot.length;
      options.surProgression?.(faites, total);
    }
  } catch {
    return { importees, message: MESSAGE_CSV_ILLISIBLE };
  }
  return { importees, message: messageImport(importees, aVerifier), aVerifier };
}
