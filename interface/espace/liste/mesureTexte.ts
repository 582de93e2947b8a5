// Width of a text in the interface's font, worked out without drawing it. The list lays its columns out
// before any row is drawn (and only the rows in view ever are), so it cannot measure its cells.
//
// The widths are DejaVu Sans's, in thousandths of the font size: it is the widest of the usual
// interface fonts and the one a Linux desktop falls back on, so a column sized on it holds its text in
// Inter, Segoe UI or Roboto as well. Kerning is ignored: it only makes a text narrower. A hinted font
// (WebKitGTK draws DejaVu so) is drawn at a whole pixel size, and rounds each character's advance to
// a whole pixel: a 0.7rem badge of a 15 px page is drawn at 11 px. A size in em cannot express that,
// so `largeurTexte` works out the pixels it adds at the interface's font sizes.

/** Printable ASCII from U+0020 to U+007E, regular weight. */
const ASCII_NORMAL = [
  318, 401, 460, 838, 637, 951, 780, 275, 391, 391, 500, 838, 318, 361, 318, 337, 637, 637, 637, 637, 637, 637, 637, 637, 637, 637, 337, 337, 838, 838, 838,
  531, 1000, 685, 687, 699, 771, 632, 576, 775, 752, 295, 295, 656, 558, 863, 749, 788, 604, 788, 695, 635, 611, 732, 685, 989, 686, 611, 686, 391, 337, 391,
  838, 500, 500, 613, 635, 550, 635, 616, 353, 635, 634, 278, 278, 580, 278, 975, 634, 612, 635, 635, 412, 521, 393, 634, 592, 818, 592, 592, 525, 637, 337,
  637, 838,
];

/** The same characters in bold (headers, badges, totals). */
const ASCII_GRAS = [
  349, 457, 521, 838, 696, 1002, 873, 307, 458, 458, 523, 838, 380, 416, 380, 366, 696, 696, 696, 696, 696, 696, 696, 696, 696, 696, 400, 400, 838, 838, 838,
  581, 1000, 774, 763, 734, 831, 684, 684, 821, 837, 373, 373, 775, 638, 996, 837, 851, 733, 851, 771, 721, 683, 813, 774, 1104, 771, 725, 726, 458, 366, 458,
  838, 500, 500, 675, 716, 593, 716, 679, 436, 716, 712, 343, 343, 666, 343, 1042, 712, 688, 716, 716, 494, 596, 479, 712, 652, 924, 646, 652, 583, 712, 366,
  712, 838,
];

/** Characters outside ASCII that the lists commonly show, as wide in both weights. */
const AUTRES: Record<string, number> = {
  '\u00a0': 318, // no-break space
  '\u202f': 318, // narrow no-break space
  '’': 318,
  '°': 500,
  '–': 500,
  '—': 1000,
  '…': 1000,
  '€': 637,
  '▲': 770,
  '▼': 770,
};

/** A character this table does not know (another script, a symbol, an emoji) counts this much. */
const INCONNU = 1000;
/** An emoji or another character beyond U+FFFF. */
const HORS_PLAN = 1300;

/** A character beyond ASCII (`code` is its code point). */
function largeurAutre(code: number, table: readonly number[]): number {
  const caractere = String.fromCodePoint(code);
  if (code > 0xffff) return HORS_PLAN;
  const connu = AUTRES[caractere];
  if (connu !== undefined) return connu;
  // An accented Latin letter is as wide as its base letter.
  const base = caractere.normalize('NFD').codePointAt(0) ?? 0;
  if (base !== code && base >= 0x20 && base <= 0x7e) return table[base - 0x20];
  return INCONNU;
}

/** Root font sizes of the interface, in px: 16, and 15 in a window from 1024 px wide. */
export const TAILLES_RACINE_PX = [15, 16] as const;

/** Advances of the ASCII characters in a font drawn at a whole `taillePx`, rounded to whole pixels. */
const avancesArrondies = new Map<string, Int32Array>();

function avances(table: readonly number[], gras: boolean, taillePx: number): Int32Array {
  const clef = `${gras ? 'g' : 'n'}${taillePx}`;
  let arrondies = avancesArrondies.get(clef);
  if (!arrondies) {
    arrondies = Int32Array.from(table, (largeur) => Math.round((largeur * taillePx) / 1000));
    avancesArrondies.set(clef, arrondies);
  }
  return arrondies;
}

/**
 * Width of `texte` on one line in a font of `tailleRem`: em of that font, plus the pixels a hinted
 * font adds by drawing it at a whole pixel size with whole pixel advances (the most it adds at either
 * root size; nothing where rounding only takes away).
 */
export function largeurTexte(texte: string, gras: boolean, tailleRem: number): { em: number; px: number } {
  const table = gras ? ASCII_GRAS : ASCII_NORMAL;
  const [petite, grande] = TAILLES_RACINE_PX.map((racine) => racine * tailleRem);
  const petiteDessinee = Math.round(petite);
  const grandeDessinee = Math.round(grande);
  const avancesPetite = avances(table, gras, petiteDessinee);
  const avancesGrande = avances(table, gras, grandeDessinee);
  let milliemes = 0;
  let arrondiPetite = 0;
  let arrondiGrande = 0;
  // Lists measure every listed value: code units are read directly, ASCII from the tables.
  for (let position = 0; position < texte.length; position += 1) {
    const code = texte.codePointAt(position) ?? 0;
    if (code >= 0x20 && code <= 0x7e) {
      milliemes += table[code - 0x20];
      arrondiPetite += avancesPetite[code - 0x20];
      arrondiGrande += avancesGrande[code - 0x20];
    } else {
      const largeur = largeurAutre(code, table);
      milliemes += largeur;
      arrondiPetite += Math.round((largeur * petiteDessinee) / 1000);
      arrondiGrande += Math.round((largeur * grandeDessinee) / 1000);
      // The second half of a character beyond U+FFFF.
      if (code > 0xffff) position += 1;
    }
  }
  const px = Math.max(0, arrondiPetite - (milliemes * petite) / 1000, arrondiGrande - (milliemes * grande) / 1000);
  return { em: milliemes / 1000, px };
}

/** Width of `texte` on one line in em of its font size, hinting left aside. */
export function largeurTexteEm(texte: string, gras = false): number {
  return largeurTexte(texte, gras, 1).em;
}

/**
 * Room for the widest word of `texte` (a label wrapped over several lines needs at least this): the
 * widest em and the most pixels of rounding found among its words.
 */
export function largeurMotLePlusLong(texte: string, gras: boolean, tailleRem: number): { em: number; px: number } {
  return texte
    .split(/\s+/)
    .map((mot) => largeurTexte(mot, gras, tailleRem))
    .reduce((plus, largeur) => ({ em: Math.max(plus.em, largeur.em), px: Math.max(plus.px, largeur.px) }), { em: 0, px: 0 });
}
