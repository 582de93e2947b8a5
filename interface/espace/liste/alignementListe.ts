// The alignment mode of the module list, as rules: what the toolbar's target is called, which values its
// buttons show, what a pressed button writes into the module's table layout, and what the layout asks of
// the drawn table (cell padding, row height). The hook useModeAlignement.ts holds the state; the table and
// the toolbar draw what these functions give.

import {
  changerDensite,
  ID_LIGNE_ENTETE,
  PADDING_DENSITE,
  styleEffectif,
  stylerCellule,
  stylerColonne,
  type MiseEnPageTableau,
  type Densite,
  type StyleCellule,
} from '../../documents';
import type { DefinitionChamp, DefinitionModule } from '../../core';
import { HAUTEUR_LIGNE_PX } from './fenetre';

export type PorteeAlignement = 'Cellule' | 'Colonne';

/** The targeted cell: a header (row `__header__`) or a body cell with its row number in the shown list. */
export interface CibleAlignement {
  idLigne: string;
  cleColonne: string;
  /** Position of the row in the shown list, from 1; 0 for a header. */
  numeroLigne: number;
}

export const estEntete = (cible: CibleAlignement) => cible.idLigne === ID_LIGNE_ENTETE;

export function champColonne(module: DefinitionModule, cleColonne: string): DefinitionChamp | undefined {
  return module.champs.find((champ) => champ.cle === cleColonne);
}

export function libelleCible(module: DefinitionModule, cible: CibleAlignement | null): string {
  if (!cible) return 'Cliquez sur une cellule du tableau';
  const libelle = module.champs.find((champ) => champ.cle === cible.cleColonne)?.libelle ?? cible.cleColonne;
  return estEntete(cible) ? `En-tête · ${libelle}` : `Ligne ${cible.numeroLigne} · ${libelle}`;
}

/** The values the toolbar shows as active: the target's effective style, else left, middle and the density. */
export function styleAffiche(module: DefinitionModule, miseEnPage: MiseEnPageTableau, cible: CibleAlignement | null): Required<StyleCellule> {
  if (!cible) return { h: 'left', v: 'middle', pad: miseEnPage.densiteGlobale };
  return styleEffectif(miseEnPage, cible.idLigne, cible.cleColonne, champColonne(module, cible.cleColonne));
}

/**
 * The layout after one toolbar button: with nothing targeted only a padding acts, on the whole table;
 * scope `Colonne` styles the target's column, scope `Cellule` the target alone (a targeted header writes
 * its `__header__` cell entry). Null when the button does nothing.
 */
export function appliquerReglage(
  miseEnPage: MiseEnPageTableau,
  cible: CibleAlignement | null,
  portee: PorteeAlignement,
  patch: StyleCellule,
): MiseEnPageTableau | null {
  if (!cible) return patch.pad ? changerDensite(miseEnPage, patch.pad) : null;
  if (portee === 'Colonne') return stylerColonne(miseEnPage, cible.cleColonne, patch);
  return stylerCellule(miseEnPage, cible.idLigne, cible.cleColonne, patch);
}

/** Horizontal padding of one side of a cell, in pixels, from the density's CSS shorthand. */
export function paddingHorizontalPx(densite: Densite): number {
  const [, horizontal] = PADDING_DENSITE[densite].split(' ');
  return Number.parseFloat(horizontal);
}

const PADDING_VERTICAL_CONFORT_PX = Number.parseFloat(PADDING_DENSITE.confort);

/** The densities the layout may give to the cells of a column (its header and every body cell). */
function densitesColonne(miseEnPage: MiseEnPageTableau, cleColonne: string): Densite[] {
  const densites: Densite[] = [miseEnPage.colonnes[cleColonne]?.pad ?? miseEnPage.densiteGlobale];
  const suffixe = `::${cleColonne}`;
  for (const [cle, style] of Object.entries(miseEnPage.cellules)) {
    if (style.pad && cle.endsWith(suffixe)) densites.push(style.pad);
  }
  return densites;
}

/**
 * Both side paddings of each column, at their widest: the list's column widths make room for them, so
 * that widening a column's padding never cuts its codes, dates and amounts.
 */
export function margesColonnesPx(miseEnPage: MiseEnPageTableau, colonnes: readonly string[]): number[] {
  return colonnes.map((cle) => 2 * Math.max(...densitesColonne(miseEnPage, cle).map(paddingHorizontalPx)));
}

/**
 * Height of a list row: the usual one, unless a comfortable padding somewhere makes a one-line cell
 * taller. Rows keep one height, since only those in view are drawn (fenetre.ts).
 */
export function hauteurLigneListe(miseEnPage: MiseEnPageTableau): number {
  const confort =
    miseEnPage.densiteGlobale === 'confort' ||
    Object.values(miseEnPage.colonnes).some((style) => style.pad === 'confort') ||
    Object.values(miseEnPage.cellules).some((style) => style.pad === 'confort');
  // One line of the table's text (1rem at a line height of 1.45) between the two paddings.
  return confort ? Math.max(HAUTEUR_LIGNE_PX, Math.ceil(2 * PADDING_VERTICAL_CONFORT_PX + 16 * 1.45)) : HAUTEUR_LIGNE_PX;
}
