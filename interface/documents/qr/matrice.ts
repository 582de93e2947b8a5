// The symbol's grid and its function patterns: finders, timing, alignment, the dark module, format and
// version information. Every module drawn here is marked as a function module, so that data placement
// and the mask leave it alone.

import { INFORMATION_FORMAT, tailleVersion, type VersionQr } from './versions';

export interface MatriceQr {
  /** Modules per side. */
  taille: number;
  /** 1 for a dark module, row after row (index = row × taille + column). */
  sombre: Uint8Array;
  /** 1 for a module of a function pattern, same layout. */
  fonction: Uint8Array;
}

export function estSombre(matrice: MatriceQr, ligne: number, colonne: number): boolean {
  return matrice.sombre[ligne * matrice.taille + colonne] === 1;
}

function poser(matrice: MatriceQr, ligne: number, colonne: number, sombre: boolean): void {
  const i = ligne * matrice.taille + colonne;
  matrice.sombre[i] = sombre ? 1 : 0;
  matrice.fonction[i] = 1;
}

/**
 * A 7 × 7 finder centred on (ligne, colonne) with its one-module light separator; the parts of the
 * 9 × 9 square that fall outside the grid are skipped, which leaves the separator on the inner sides only.
 */
function poserRepere(matrice: MatriceQr, ligne: number, colonne: number): void {
  for (let dl = -4; dl <= 4; dl++) {
    for (let dc = -4; dc <= 4; dc++) {
      const l = ligne + dl;
      const c = colonne + dc;
      if (l < 0 || c < 0 || l >= matrice.taille || c >= matrice.taille) continue;
      const distance = Math.max(Math.abs(dl), Math.abs(dc));
      // 3 × 3 centre and outer ring dark; light ring and separator light.
      poser(matrice, l, c, distance !== 2 && distance !== 4);
    }
  }
}

/** A 5 × 5 alignment pattern centred on (ligne, colonne): dark ring, light ring, dark centre. */
function poserAlignement(matrice: MatriceQr, ligne: number, colonne: number): void {
  for (let dl = -2; dl <= 2; dl++) {
    for (let dc = -2; dc <= 2; dc++) poser(matrice, ligne + dl, colonne + dc, Math.max(Math.abs(dl), Math.abs(dc)) !== 1);
  }
}

/**
 * Both copies of the format information. Its value is fixed (level L, mask 0), so it is written with the
 * other function patterns instead of being reserved first and filled in after masking.
 */
function poserFormat(matrice: MatriceQr): void {
  const n = matrice.taille;
  const bit = (i: number) => ((INFORMATION_FORMAT >>> i) & 1) === 1;
  // First copy, around the top-left finder (row and column 6 are timing, skipped).
  for (let i = 0; i <= 5; i++) poser(matrice, i, 8, bit(i));
  poser(matrice, 7, 8, bit(6));
  poser(matrice, 8, 8, bit(7));
  poser(matrice, 8, 7, bit(8));
  for (let i = 9; i <= 14; i++) poser(matrice, 8, 14 - i, bit(i));
  // Second copy, split between the top-right and bottom-left finders.
  for (let i = 0; i <= 7; i++) poser(matrice, 8, n - 1 - i, bit(i));
  for (let i = 8; i <= 14; i++) poser(matrice, n - 15 + i, 8, bit(i));
}

/** The two 6 × 3 version information areas, beside the top-right and bottom-left finders. */
function poserInformationVersion(matrice: MatriceQr, valeur: number): void {
  const n = matrice.taille;
  for (let i = 0; i < 18; i++) {
    const sombre = ((valeur >>> i) & 1) === 1;
    const a = Math.floor(i / 3);
    const b = n - 11 + (i % 3);
    poser(matrice, a, b, sombre);
    poser(matrice, b, a, sombre);
  }
}

/** A grid of the version's size holding all its function patterns, every other module light and free. */
export function matriceFonctions(version: VersionQr): MatriceQr {
  const taille = tailleVersion(version);
  const matrice: MatriceQr = { taille, sombre: new Uint8Array(taille * taille), fonction: new Uint8Array(taille * taille) };

  poserRepere(matrice, 3, 3);
  poserRepere(matrice, 3, taille - 4);
  poserRepere(matrice, taille - 4, 3);

  for (let i = 8; i <= taille - 9; i++) {
    poser(matrice, 6, i, i % 2 === 0);
    poser(matrice, i, 6, i % 2 === 0);
  }

  const centres = version.centresAlignement;
  const dernier = centres.length - 1;
  for (let a = 0; a < centres.length; a++) {
    for (let b = 0; b < centres.length; b++) {
      // The three corners that hold a finder.
      if ((a === 0 && b === 0) || (a === 0 && b === dernier) || (a === dernier && b === 0)) continue;
      poserAlignement(matrice, centres[a], centres[b]);
    }
  }

  poser(matrice, taille - 8, 8, true);
  poserFormat(matrice);
  if (version.informationVersion !== undefined) poserInformationVersion(matrice, version.informationVersion);
  return matrice;
}
