// From data codewords to the final codeword sequence: split into the version's blocks, error correction
// per block, then interleaving, so that a smudge on the symbol spreads over several blocks.

import { motsCorrection } from './reedSolomon';
import type { VersionQr } from './versions';

/** Reads the blocks column by column: the first codeword of each block, then the second of each, ... */
function entrelacer(blocs: readonly Uint8Array[]): number[] {
  const resultat: number[] = [];
  const longueur = Math.max(0, ...blocs.map((b) => b.length));
  for (let i = 0; i < longueur; i++) for (const bloc of blocs) if (i < bloc.length) resultat.push(bloc[i]);
  return resultat;
}

/** The interleaved data codewords followed by the interleaved error-correction codewords. */
export function motsFinaux(donnees: Uint8Array, version: VersionQr): Uint8Array {
  // The versions used here all have blocks of equal size (68, 78 and 97 codewords for versions 6 to 8).
  const taille = donnees.length / version.blocs;
  const blocsDonnees = Array.from({ length: version.blocs }, (_, i) => donnees.subarray(i * taille, (i + 1) * taille));
  const blocsCorrection = blocsDonnees.map((bloc) => motsCorrection(bloc, version.motsCorrectionParBloc));
  return Uint8Array.from([...entrelacer(blocsDonnees), ...entrelacer(blocsCorrection)]);
}
