// @vitest-environment node
// Real symbols: the SVG rasterised with librsvg (rsvg-convert) and read back by zbar (zbarimg), as a phone
// would read the screen; and, module by module, against Debian's qrencode, whose symbols readers have
// accepted for years. Error correction lets a reader fix a few wrong modules without a word, so decoding
// alone would not show a small fault in the function patterns or the placement: the comparison does.

import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, describe, expect, it } from 'vitest';
import { encoderQrSvg, matriceQr } from './index';
import { estSombre, matriceFonctions } from './matrice';
import { estFonction } from './matrice.test-utils';
import { VERSIONS_QR } from './versions';

function outilPresent(commande: string, ...options: string[]): boolean {
  try {
    execFileSync(commande, options, { stdio: 'ignore' });
    return true;
  } catch {
    return false;
  }
}
const LECTURE = outilPresent('zbarimg', '--version') && outilPresent('rsvg-convert', '--version');
const QRENCODE = outilPresent('qrencode', '--version');
if (!LECTURE)
  console.warn('zbar-tools ou librsvg2-bin absent (zbarimg, rsvg-convert) : lecture réelle des QR codes ignorée — lancez scripts/installer-dependances.sh.');
if (!QRENCODE) console.warn('qrencode absent : comparaison des QR codes module par module ignorée — lancez scripts/installer-dependances.sh.');

const dossier = mkdtempSync(join(tmpdir(), 'velmor-qr-'));
afterAll(() => rmSync(dossier, { recursive: true, force: true }));

const PREFIXE = 'data:image/svg+xml;charset=utf-8,';
const LIEN = 'http://192.168.1.20:47820/rejoindre-equipe?invite=004217';
/** An ASCII text of exactly n bytes that starts like an invitation link. */
const texteDe = (n: number) => (LIEN + '&note=' + 'abcdefghijklmnopqrstuvwxyz0123456789'.repeat(6)).slice(0, n);

let numero = 0;
/** The symbol rasterised to PNG at `largeurPx` (default: 8 pixels per module, quiet zone included). */
function rasteriser(url: string, largeurPx?: number): string {
  const svg = decodeURIComponent(url.slice(PREFIXE.length));
  const cote = Number(/viewBox="0 0 (\d+)/.exec(svg)?.[1]);
  const largeur = String(largeurPx ?? cote * 8);
  const base = join(dossier, `qr-${++numero}`);
  writeFileSync(base + '.svg', svg);
  execFileSync('rsvg-convert', ['-w', largeur, '-h', largeur, '-o', base + '.png', base + '.svg']);
  return base + '.png';
}

// zbar's image loader complains on stderr about the missing system bus: not ours to show. When it finds no
// symbol it exits with status 4, which throws here: an empty payload still has to be found.
const zbar = (image: string, ...options: string[]) => execFileSync('zbarimg', ['--raw', '-q', ...options, image], { stdio: ['ignore', 'pipe', 'ignore'] });

/** The payload exactly as carried, read as UTF-8 (a cut inside a character would throw). */
const octetsLus = (image: string) => new TextDecoder('utf-8', { fatal: true }).decode(zbar(image, '-Sbinary'));

/** What zbar shows on its own, after guessing the character set (--raw ends each symbol with a line break). */
const texteLu = (image: string) => zbar(image).toString('utf8').replace(/\n$/, '');

const cas: [string, string, string][] = [
  // zbar finds a symbol with an empty payload too (exit status 0, no byte), so it is checked like the others.
  ['empty text', '', ''],
  ['17 bytes (version 1, full)', texteDe(17), texteDe(17)],
  ['18 bytes (version 2)', texteDe(18), texteDe(18)],
  ['accented text', 'Équipe « Été » : café, crème brûlée et Noël à Yaoundé', 'Équipe « Été » : café, crème brûlée et Noël à Yaoundé'],
  ['euro sign and emoji (3 and 4 bytes)', 'Budget 25 000 € validé 👍', 'Budget 25 000 € validé 👍'],
  ['invitation link', LIEN, LIEN],
  ['134 bytes (version 6, two blocks)', texteDe(134), texteDe(134)],
  ['154 bytes (version 7, full)', texteDe(154), texteDe(154)],
  ['155 bytes (version 8)', texteDe(155), texteDe(155)],
  ['192 bytes (version 8, full)', texteDe(192), texteDe(192)],
  ['193 bytes, cut to 192', texteDe(193), texteDe(192)],
  ['96 × é = 192 bytes', 'é'.repeat(96), 'é'.repeat(96)],
  ['é straddling byte 192 is dropped whole', texteDe(191) + 'é', texteDe(191)],
  ['€ straddling byte 192 is dropped whole', texteDe(190) + '€ de plus', texteDe(190)],
];

describe.skipIf(!LECTURE)('symbols read back by zbar', () => {
  it.each(cas)('%s', (_, texte, attendu) => {
    expect(octetsLus(rasteriser(encoderQrSvg(texte)))).toBe(attendu);
  });

  it('reads the invitation link as the team screen draws it (200 px symbol shown at 176 px)', () => {
    const image = rasteriser(encoderQrSvg(LIEN, 200), 176);
    expect(octetsLus(image)).toBe(LIEN);
    expect(texteLu(image)).toBe(LIEN);
  });

  // With no ECI header a reader guesses the character set of byte mode. zbar guesses well for ASCII and
  // for longer mixed French text, but takes a short accented word for Japanese or Chinese ("café" reads
  // "caf矇"): the bytes above are right, the guess is the reader's.
  // Common phone readers take a payload that is valid multi-byte UTF-8 as UTF-8.
  it.each([LIEN, 'Équipe « Été » : café, crème brûlée et Noël à Yaoundé'])('shows %s as is without being told the character set', (texte) => {
    expect(texteLu(rasteriser(encoderQrSvg(texte)))).toBe(texte);
  });
});

/** Mask conditions of the standard, by pattern number, for a module at (i = row, j = column). */
const MASQUES: ((i: number, j: number) => boolean)[] = [
  (i, j) => (i + j) % 2 === 0,
  (i) => i % 2 === 0,
  (_, j) => j % 3 === 0,
  (i, j) => (i + j) % 3 === 0,
  (i, j) => (Math.floor(i / 2) + Math.floor(j / 3)) % 2 === 0,
  (i, j) => ((i * j) % 2) + ((i * j) % 3) === 0,
  (i, j) => (((i * j) % 2) + ((i * j) % 3)) % 2 === 0,
  (i, j) => (((i + j) % 2) + ((i * j) % 3)) % 2 === 0,
];

/** qrencode's symbol in byte mode at level L, without quiet zone, as rows of booleans (dark = true). */
function symboleQrencode(texte: string): boolean[][] {
  const sortie = execFileSync('qrencode', ['-l', 'L', '-8', '-m', '0', '-t', 'ASCII', '-o', '-', texte], { encoding: 'utf8' });
  // Two characters per module: "##" dark, two blanks light.
  return sortie
    .split('\n')
    .filter((ligne) => ligne.length > 0)
    .map((ligne) => Array.from({ length: ligne.length / 2 }, (_, j) => ligne[2 * j] === '#'));
}

/** True for the modules of the two format information copies, which differ with the mask chosen. */
function estFormat(taille: number, l: number, c: number): boolean {
  return (l === 8 && (c <= 8 || c >= taille - 8)) || (c === 8 && (l <= 8 || l >= taille - 7));
}

describe.skipIf(!QRENCODE)('symbols compared with qrencode, module by module', () => {
  // qrencode refuses an empty text, and cuts nothing: it is given the text as this encoder carries it.
  it.each(cas.filter(([, texte]) => texte !== ''))('%s', (_, texte, porte) => {
    const reference = symboleQrencode(porte);
    const matrice = matriceQr(texte);
    const t = matrice.taille;
    expect(reference.length).toBe(t);
    // Its mask is whichever scored best; read it from its format information (bits 10 to 12 once unmasked).
    const format = [0, 1, 2, 3, 4, 5, 7, 8].map((l) => reference[l][8]).concat([7, 5, 4, 3, 2, 1, 0].map((c) => reference[8][c]));
    const brut = format.reduce((v, sombre, i) => v | ((sombre ? 1 : 0) << i), 0) ^ 0x5412;
    expect(brut >>> 13).toBe(0b01); // level L
    const masque = MASQUES[(brut >>> 10) & 7];
    const fonctions = matriceFonctions(VERSIONS_QR[(t - 17) / 4 - 1]);
    const differences: string[] = [];
    for (let l = 0; l < t; l++) {
      for (let c = 0; c < t; c++) {
        if (estFormat(t, l, c)) continue;
        const donnee = !estFonction(fonctions, l, c);
        const nous = estSombre(matrice, l, c) !== (donnee && MASQUES[0](l, c));
        const eux = reference[l][c] !== (donnee && masque(l, c));
        if (nous !== eux) differences.push(`(${l}, ${c})`);
      }
    }
    expect(differences).toEqual([]);
  });
});
