// The widths of the list's columns, from what the listed records hold. Codes, dates, amounts, numbers
// and statuses get the width of their widest value, so none of them is ever cut; free text gets what
// is left, never less than a few characters, and is the only thing cut short (its cell then carries
// the full value). When the columns need more than the list's card, the table scrolls sideways.
//
// Only the rows in view are drawn, so the widths cannot come from the drawn cells: they are worked out
// over every listed record, and stay the same while the list scrolls or is sorted again.
//
// Widths are given in em of the table's font plus pixels (paddings are in pixels), so that the browser
// scales them with the font of the window's size.

import type { DefinitionChamp, DefinitionModule, Fiche } from '../../core';
import { texteCellule } from './cellules';
import { ligneTotaux, type ColonneListe } from './colonnesTelephone';
import { largeurMotLePlusLong, largeurTexte } from './mesureTexte';
import { BADGES_EXEMPLE, MARQUES_TRI, type Disposition } from '../textes';

/** A CSS length: `em` of the table's font plus `px`. */
export interface Longueur {
  em: number;
  px: number;
}

export interface LargeurColonne extends Longueur {
  /** Free text wider than its minimum: takes an equal share of the room left once the others are laid out. */
  souple: boolean;
}

export interface LargeursTable {
  /** One per list column, in order. */
  colonnes: LargeurColonne[];
  /** The table's minimum width: every column, the selection column and the row's end. */
  minimum: Longueur;
}

// Sizes the style sheet gives the table (espace-table.css); the widths depend on them.
/** Font size of the table, in rem: the phone's list is drawn smaller. */
const TAILLE_TABLE_REM: Record<Disposition, number> = { bureau: 1, telephone: 0.8 };
/** Headers: bold, 0.85rem, in a button with 8 px on each side (as a cell's padding). */
const TAILLE_ENTETE_REM = 0.85;
/** Status badges: bold, 0.8rem, 8 px on each side. */
const TAILLE_BADGE_REM = 0.8;
const MARGE_BADGE_PX = 16;
/** The example badge: bold, 0.7rem, 6 px on each side and 4 px before the value. */
const TAILLE_BADGE_EXEMPLE_REM = 0.7;
const MARGE_BADGE_EXEMPLE_PX = 12 + 4;
/** Padding of a cell: 8 px on each side, 4 px on a phone, where every pixel of the row counts. */
const MARGES_CELLULE_PX: Record<Disposition, number> = { bureau: 16, telephone: 8 };

/** Added to every column sized on its content, for the layout rounding its cells to whole pixels. */
const JEU_PX = 1;
/**
 * Free text never gets narrower than this: about seven characters, and a one-word header such as
 * "Plateforme" on one line.
 */
export const LARGEUR_MIN_TEXTE_EM = 5.4;

const plus = (a: Longueur, b: Longueur): Longueur => ({ em: a.em + b.em, px: a.px + b.px });
const plusGrande = (a: Longueur, b: Longueur): Longueur => ({ em: Math.max(a.em, b.em), px: Math.max(a.px, b.px) });
const somme = (longueurs: readonly Longueur[]): Longueur => longueurs.reduce(plus, { em: 0, px: 0 });
/** A width measured in a font `echelle` times the table's. */
const aLEchelle = ({ em, px }: Longueur, echelle: number): Longueur => ({ em: em * echelle, px });

/** The selection column (a checkbox with room to tap it; the 44 px row gives the height). */
export const COLONNES_CHOIX: Record<Disposition, Longueur> = { bureau: { em: 0, px: 44 }, telephone: { em: 0, px: 36 } };
/** The phone row's "⋮" button. */
export const COLONNE_MENU: Longueur = { em: 0, px: 36 };
/**
 * The desktop row's "Ouvrir" button (6 px padding and 1 px border on each side, 4 px after it) and the
 * edit button (an 18 px icon with the same padding and border).
 */
// The engine rounds each button's box and text to whole pixels and draws "Ouvrir" a little wider than
// the estimate: 12 px more keep both buttons whole.
export const COLONNE_ACTIONS: Longueur = plus(largeurTexte('Ouvrir', true, 1), { em: 0, px: 18 + 32 + MARGES_CELLULE_PX.bureau + JEU_PX + 12 });

/** The length as a CSS value, rounded up to the thousandth of an em. */
export function longueurCss({ em, px }: Longueur): string {
  const ems = Math.ceil(em * 1000) / 1000;
  return ems === 0 ? `${px}px` : `calc(${ems}em + ${px}px)`;
}

// A record's cells are measured once per stored object (for the columns, layout and currency shown):
// the widths are worked out again at every search keystroke and sort, over records that mostly have
// not changed; a reload brings new objects, so a changed record is measured again.
const mesures = new WeakMap<Fiche, { signature: string; largeurs: Float64Array }>();

/** How the cells of one column are measured. */
interface MesureColonne {
  champ: DefinitionChamp | undefined;
  cle: string;
  /** A status is drawn bold, in its badge. */
  statut: boolean;
  tailleRem: number;
}

/** The text widths of a record's cells, em and pixels of their own font: [em0, px0, em1, px1, …]. */
function largeursCellules(fiche: Fiche, signature: string, colonnes: readonly MesureColonne[], devise: string): Float64Array {
  const gardees = mesures.get(fiche);
  if (gardees?.signature === signature) return gardees.largeurs;
  const largeurs = new Float64Array(colonnes.length * 2);
  colonnes.forEach(({ champ, cle, statut, tailleRem }, position) => {
    const { em, px } = largeurTexte(texteCellule(champ, cle, fiche, devise), statut, tailleRem);
    largeurs[position * 2] = em;
    largeurs[position * 2 + 1] = px;
  });
  mesures.set(fiche, { signature, largeurs });
  return largeurs;
}

/**
 * The widest content of each column over the listed records, beyond its cell padding: the em and the
 * pixel parts are each the largest found among its cells, never narrower than the widest of them.
 */
function contenusLesPlusLarges(
  module: DefinitionModule,
  colonnes: readonly ColonneListe[],
  listees: readonly Fiche[],
  devise: string,
  disposition: Disposition,
): Longueur[] {
  const table = TAILLE_TABLE_REM[disposition];
  const mesurees: MesureColonne[] = colonnes.map((colonne) => {
    const statut = colonne.nature === 'statut';
    return { champ: module.champs.find((champ) => champ.cle === colonne.cle), cle: colonne.cle, statut, tailleRem: statut ? TAILLE_BADGE_REM : table };
  });
  const signature = [disposition, devise, ...colonnes.map((colonne) => colonne.cle)].join('\u0000');
  const badgeExemple = largeurTexte(BADGES_EXEMPLE[disposition], true, TAILLE_BADGE_EXEMPLE_REM);
  const exemple = plus(aLEchelle(badgeExemple, TAILLE_BADGE_EXEMPLE_REM / table), { em: 0, px: MARGE_BADGE_EXEMPLE_PX });
  const larges: Longueur[] = colonnes.map(() => ({ em: 0, px: 0 }));
  for (const fiche of listees) {
    const largeurs = largeursCellules(fiche, signature, mesurees, devise);
    mesurees.forEach(({ statut }, position) => {
      let cellule: Longueur = { em: largeurs[position * 2], px: largeurs[position * 2 + 1] };
      if (statut && cellule.em > 0) cellule = plus(aLEchelle(cellule, TAILLE_BADGE_REM / table), { em: 0, px: MARGE_BADGE_PX });
      if (position === 0 && fiche.est_exemple === true) cellule = plus(cellule, exemple);
      larges[position] = plusGrande(larges[position], cellule);
    });
  }
  return larges;
}

/**
 * The header: its label wraps between words and its sort marker goes under the label when it does not
 * fit beside it, so the header needs its widest word, and room for the marker.
 */
function entete(colonne: ColonneListe, disposition: Disposition): Longueur {
  const marques = Object.values(MARQUES_TRI[disposition]).map((marque) => largeurTexte(marque.trim(), true, TAILLE_ENTETE_REM));
  const large = [largeurMotLePlusLong(colonne.entete, true, TAILLE_ENTETE_REM), ...marques].reduce(plusGrande);
  return aLEchelle(large, TAILLE_ENTETE_REM / TAILLE_TABLE_REM[disposition]);
}

/** The totals row under the phone list, in bold: its sums may be wider than any listed value. */
function totaux(colonnes: readonly ColonneListe[], listees: readonly Fiche[], devise: string): Longueur[] {
  const textes = ligneTotaux(colonnes, listees, devise);
  return colonnes.map((_, position) => (textes ? largeurTexte(textes[position], true, TAILLE_TABLE_REM.telephone) : { em: 0, px: 0 }));
}

/**
 * The width of each of `colonnes` over the `listees` records (all of them, not only those drawn), and
 * the table's minimum width. Amounts are measured as shown, with `devise`. `margesPx` gives both side
 * paddings of each column when the table layout sets them (the desktop list's densities).
 */
export function largeursColonnes(
  module: DefinitionModule,
  colonnes: readonly ColonneListe[],
  listees: readonly Fiche[],
  devise: string,
  disposition: Disposition,
  margesPx?: readonly number[],
): LargeursTable {
  const ligneTotal = disposition === 'telephone' ? totaux(colonnes, listees, devise) : [];
  const contenus = contenusLesPlusLarges(module, colonnes, listees, devise, disposition);
  const besoins = colonnes.map((colonne, position) => {
    const marges = margesPx?.[position] ?? MARGES_CELLULE_PX[disposition];
    const contenu = contenus[position];
    const titre = entete(colonne, disposition);
    const complet = [contenu, titre, ligneTotal[position] ?? { em: 0, px: 0 }].reduce(plusGrande);
    // Free text no wider than the minimum keeps its own width; longer text shares what is left, its
    // header label then breaking inside a word when it must.
    if (colonne.nature === 'texte' && complet.em > LARGEUR_MIN_TEXTE_EM) {
      return { em: LARGEUR_MIN_TEXTE_EM, px: marges, souple: true };
    }
    return { em: complet.em, px: complet.px + marges + JEU_PX, souple: false };
  });
  const fin = disposition === 'telephone' ? COLONNE_MENU : COLONNE_ACTIONS;
  return { colonnes: besoins, minimum: somme([COLONNES_CHOIX[disposition], ...besoins, fin]) };
}
