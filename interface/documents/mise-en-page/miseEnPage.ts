// The table layout of one module: a global cell density and per-column and per-cell overrides of the
// horizontal alignment, the vertical alignment and the padding. The module list on screen, the PDF, the
// A4 viewer and the printed page all draw a cell with `styleEffectif`, so one rule decides how a cell
// looks wherever it appears. Pure functions: the storage lives in stockagePreferences.ts.

import type { DefinitionChamp } from '../../core';
import type { AlignementHorizontal, AlignementVertical, Densite, StyleCellule } from '../types';

export interface MiseEnPageTableau {
  /** Padding of every cell without an override. */
  densiteGlobale: Densite;
  /** Column key → style of the whole column, header included. */
  colonnes: Record<string, StyleCellule>;
  /** Cell key (row id + "::" + column key) → style of that cell alone. */
  cellules: Record<string, StyleCellule>;
}

/** Row identifier of the header row in cell keys. */
export const ID_LIGNE_ENTETE = '__header__';

export const ALIGNEMENTS_HORIZONTAUX: readonly AlignementHorizontal[] = ['left', 'center', 'right'];
export const ALIGNEMENTS_VERTICAUX: readonly AlignementVertical[] = ['top', 'middle', 'bottom'];
export const DENSITES: readonly Densite[] = ['compact', 'normal', 'confort'];

/** Padding on screen and in the printed page (CSS shorthand: vertical then horizontal). */
export const PADDING_DENSITE: Readonly<Record<Densite, string>> = Object.freeze({
  compact: '6px 9px',
  normal: '10px 12px',
  confort: '14px 16px',
});

/** Padding in the PDF, in points. */
export const PADDING_PDF_DENSITE: Readonly<Record<Densite, { h: number; v: number }>> = Object.freeze({
  compact: Object.freeze({ h: 3.5, v: 3 }),
  normal: Object.freeze({ h: 5, v: 4.8 }),
  confort: Object.freeze({ h: 7.5, v: 7.2 }),
});

export function miseEnPageParDefaut(): MiseEnPageTableau {
  return { densiteGlobale: 'normal', colonnes: {}, cellules: {} };
}

export function cleCellule(idLigne: string, cleColonne: string): string {
  return `${idLigne}::${cleColonne}`;
}

const estObjet = (valeur: unknown): valeur is Record<string, unknown> => typeof valeur === 'object' && valeur !== null && !Array.isArray(valeur);

function parmi<T extends string>(valeurs: readonly T[], valeur: unknown): valeur is T {
  return typeof valeur === 'string' && (valeurs as readonly string[]).includes(valeur);
}

/** Only the members with a valid value remain; null when none does. */
function normaliserStyle(valeur: unknown): StyleCellule | null {
  if (!estObjet(valeur)) return null;
  const style: StyleCellule = {};
  if (parmi(ALIGNEMENTS_HORIZONTAUX, valeur.h)) style.h = valeur.h;
  if (parmi(ALIGNEMENTS_VERTICAUX, valeur.v)) style.v = valeur.v;
  if (parmi(DENSITES, valeur.pad)) style.pad = valeur.pad;
  return Object.keys(style).length > 0 ? style : null;
}

function normaliserStyles(valeur: unknown): Record<string, StyleCellule> {
  const styles: Record<string, StyleCellule> = {};
  if (!estObjet(valeur)) return styles;
  for (const [cle, brut] of Object.entries(valeur)) {
    const style = normaliserStyle(brut);
    if (style) styles[cle] = style;
  }
  return styles;
}

/**
 * What was stored (possibly by an older version, possibly damaged) as a layout the screens can trust:
 * an unknown density falls back to `normal`, invalid members are dropped, emptied styles disappear.
 */
export function normaliserMiseEnPage(valeur: unknown): MiseEnPageTableau {
  if (!estObjet(valeur)) return miseEnPageParDefaut();
  return {
    densiteGlobale: parmi(DENSITES, valeur.densiteGlobale) ? valeur.densiteGlobale : 'normal',
    colonnes: normaliserStyles(valeur.colonnes),
    cellules: normaliserStyles(valeur.cellules),
  };
}

/**
 * The complete style of one cell, member by member: the cell's own entry, then its column's, then the
 * defaults, the horizontal one being the alignment the column's field declares. A header cell is looked
 * up under the row `__header__`, so a column entry styles the header and the body alike while a header
 * cell entry styles the header alone.
 */
export function styleEffectif(miseEnPage: MiseEnPageTableau, idLigne: string, cleColonne: string, champ: DefinitionChamp | undefined): Required<StyleCellule> {
  const cellule = miseEnPage.cellules[cleCellule(idLigne, cleColonne)] ?? {};
  const colonne = miseEnPage.colonnes[cleColonne] ?? {};
  return {
    // Every list column of the catalogue names a field; a column without one would hold free text.
    h: cellule.h ?? colonne.h ?? champ?.nature.alignement ?? 'left',
    v: cellule.v ?? colonne.v ?? 'middle',
    pad: cellule.pad ?? colonne.pad ?? miseEnPage.densiteGlobale ?? 'normal',
  };
}

export function stylerCellule(miseEnPage: MiseEnPageTableau, idLigne: string, cleColonne: string, patch: StyleCellule): MiseEnPageTableau {
  const cle = cleCellule(idLigne, cleColonne);
  return { ...miseEnPage, cellules: { ...miseEnPage.cellules, [cle]: { ...miseEnPage.cellules[cle], ...patch } } };
}

export function stylerColonne(miseEnPage: MiseEnPageTableau, cleColonne: string, patch: StyleCellule): MiseEnPageTableau {
  return { ...miseEnPage, colonnes: { ...miseEnPage.colonnes, [cleColonne]: { ...miseEnPage.colonnes[cleColonne], ...patch } } };
}

export function changerDensite(miseEnPage: MiseEnPageTableau, densite: Densite): MiseEnPageTableau {
  return { ...miseEnPage, densiteGlobale: densite };
}

/** Cell entries, column entries, and one more when the density is not the default. */
export function compterPersonnalisations(miseEnPage: MiseEnPageTableau): number {
  return Object.keys(miseEnPage.cellules).length + Object.keys(miseEnPage.colonnes).length + (miseEnPage.densiteGlobale !== 'normal' ? 1 : 0);
}
