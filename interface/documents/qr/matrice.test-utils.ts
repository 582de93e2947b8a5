// For the QR tests: whether a module of the matrix belongs to a function pattern (finder, timing,
// alignment, format or version), which the encoder itself only ever writes.

import type { MatriceQr } from './matrice';

export function estFonction(matrice: MatriceQr, ligne: number, colonne: number): boolean {
  return matrice.fonction[ligne * matrice.taille + colonne] === 1;
}
