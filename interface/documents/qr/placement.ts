// Data placement and masking: the codewords' bits run through the free modules in two-column strips
// from the right edge, alternately upwards and downwards, then mask pattern 0 inverts every free module
// whose row + column is even.

import type { MatriceQr } from './matrice';

/** Column of the vertical timing pattern: no strip uses it. */
const COLONNE_MINUTAGE = 6;

/** A copy of the grid with the codewords placed and masked; function modules are kept as they are. */
export function placerDonnees(fonctions: MatriceQr, mots: Uint8Array): MatriceQr {
  const { taille } = fonctions;
  const sombre = fonctions.sombre.slice();
  const totalBits = mots.length * 8;
  let bit = 0;
  let montee = true;
  for (let droite = taille - 1; droite >= 1; droite -= 2) {
    if (droite === COLONNE_MINUTAGE) droite--;
    for (let pas = 0; pas < taille; pas++) {
      const ligne = montee ? taille - 1 - pas : pas;
      for (const colonne of [droite, droite - 1]) {
        const i = ligne * taille + colonne;
        if (fonctions.fonction[i]) continue;
        // Remainder bits, once the codewords are used up, are 0 before masking.
        const valeur = bit < totalBits ? (mots[bit >>> 3] >>> (7 - (bit & 7))) & 1 : 0;
        bit++;
        sombre[i] = valeur ^ ((ligne + colonne) % 2 === 0 ? 1 : 0);
      }
    }
    montee = !montee;
  }
  return { taille, sombre, fonction: fonctions.fonction };
}
