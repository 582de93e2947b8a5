// The versions the encoder uses, all at error-correction level L, with the figures of ISO/IEC 18004's
// capacity and block tables. Byte mode spends 2 codewords on its header (4 bits of mode, 8 bits of count,
// 4 bits of terminator), so the longest text of a version is its data codewords minus 2.

export interface VersionQr {
  numero: number;
  /** Data codewords of the whole symbol, split into `blocs` blocks of equal size. */
  motsDonnees: number;
  /** Error-correction codewords added to each block. */
  motsCorrectionParBloc: number;
  blocs: number;
  /** Row and column coordinates combined pairwise into the centres of the alignment patterns. */
  centresAlignement: readonly number[];
  /** The 18-bit BCH-coded version information, carried from version 7 on. */
  informationVersion?: number;
}

export const VERSIONS_QR: readonly VersionQr[] = Object.freeze([
  { numero: 1, motsDonnees: 19, motsCorrectionParBloc: 7, blocs: 1, centresAlignement: [] },
  { numero: 2, motsDonnees: 34, motsCorrectionParBloc: 10, blocs: 1, centresAlignement: [6, 18] },
  { numero: 3, motsDonnees: 55, motsCorrectionParBloc: 15, blocs: 1, centresAlignement: [6, 22] },
  { numero: 4, motsDonnees: 80, motsCorrectionParBloc: 20, blocs: 1, centresAlignement: [6, 26] },
  { numero: 5, motsDonnees: 108, motsCorrectionParBloc: 26, blocs: 1, centresAlignement: [6, 30] },
  { numero: 6, motsDonnees: 136, motsCorrectionParBloc: 18, blocs: 2, centresAlignement: [6, 34] },
  { numero: 7, motsDonnees: 156, motsCorrectionParBloc: 20, blocs: 2, centresAlignement: [6, 22, 38], informationVersion: 31892 },
  { numero: 8, motsDonnees: 194, motsCorrectionParBloc: 24, blocs: 2, centresAlignement: [6, 24, 42], informationVersion: 34236 },
]);

/** Codewords taken by the byte-mode header and terminator, rounded up to whole codewords. */
const MOTS_ENTETE = 2;

/** The longest text the largest version holds, in UTF-8 bytes (192). */
export const OCTETS_MAX = VERSIONS_QR[VERSIONS_QR.length - 1].motsDonnees - MOTS_ENTETE;

/** The format information for level L with mask pattern 0, already BCH-coded and masked (15 bits). */
export const INFORMATION_FORMAT = 30660;

/** The smallest version that holds this many bytes; the largest one beyond its capacity. */
export function versionPourOctets(nombreOctets: number): VersionQr {
  return VERSIONS_QR.find((v) => v.motsDonnees >= nombreOctets + MOTS_ENTETE) ?? VERSIONS_QR[VERSIONS_QR.length - 1];
}

/** Modules per side: 21 for version 1, four more for each version after it. */
export function tailleVersion(version: VersionQr): number {
  return 17 + 4 * version.numero;
}
