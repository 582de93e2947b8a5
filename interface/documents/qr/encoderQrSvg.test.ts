import { describe, expect, it } from 'vitest';
import { motsDonnees } from './fluxBits';
import { encoderQrSvg, matriceQr } from './index';
import { estSombre, matriceFonctions, type MatriceQr } from './matrice';
import { estFonction } from './matrice.test-utils';
import { INFORMATION_FORMAT, VERSIONS_QR } from './versions';

const PREFIXE = 'data:image/svg+xml;charset=utf-8,';
const svgDe = (url: string) => decodeURIComponent(url.slice(PREFIXE.length));
const viewBox = (url: string) => /viewBox="([^"]*)"/.exec(svgDe(url))?.[1];
const version = (n: number) => VERSIONS_QR[n - 1];

describe('version chosen for a text', () => {
  it.each<[string, string, number]>([
    ['empty text', '', 1],
    ['17 bytes', 'x'.repeat(17), 1],
    ['18 bytes', 'x'.repeat(18), 2],
    ['é counts 2: 8 × é + 1 = 17 bytes', 'é'.repeat(8) + 'a', 1],
    ['é counts 2: 9 × é = 18 bytes', 'é'.repeat(9), 2],
    ['134 bytes', 'x'.repeat(134), 6],
    ['154 bytes', 'x'.repeat(154), 7],
    ['155 bytes', 'x'.repeat(155), 8],
    ['192 bytes', 'x'.repeat(192), 8],
    ['193 bytes', 'x'.repeat(193), 8],
    ['1,000 bytes', 'x'.repeat(1000), 8],
  ])('%s → version %i', (_, texte, attendue) => {
    const taille = 17 + 4 * attendue + 8;
    expect(viewBox(encoderQrSvg(texte))).toBe(`0 0 ${taille} ${taille}`);
  });

  it('encodes a text over 192 bytes as its first 192 bytes, never splitting a character', () => {
    expect(encoderQrSvg('x'.repeat(193))).toBe(encoderQrSvg('x'.repeat(192)));
    expect(encoderQrSvg('x'.repeat(191) + 'é')).toBe(encoderQrSvg('x'.repeat(191)));
  });
});

describe('data codewords', () => {
  it('holds only the header and pad codewords for an empty text', () => {
    expect(Array.from(motsDonnees(new Uint8Array(0), version(1)))).toEqual([0x40, 0x00, ...Array.from({ length: 17 }, (_, i) => (i % 2 ? 17 : 236))]);
  });

  it('writes mode, count and bytes across byte boundaries, then the terminator and pads', () => {
    // 0100 | 00000010 | 01100001 01100010 | 0000 → 0x40 0x26 0x16 0x20, then 236, 17, ...
    expect(Array.from(motsDonnees(new TextEncoder().encode('ab'), version(1)).slice(0, 6))).toEqual([0x40, 0x26, 0x16, 0x20, 236, 17]);
  });

  it('fills a full version 8 with no pad codeword', () => {
    const mots = motsDonnees(new Uint8Array(192).fill(0x61), version(8));
    expect(mots.length).toBe(194);
    expect(Array.from(mots.slice(-2))).toEqual([0x16, 0x10]);
  });
});

/** The 15 bits read back from one copy of the format information, as positions (row, column) per bit. */
function lireBits(matrice: MatriceQr, positions: [number, number][]): number {
  return positions.reduce((valeur, [l, c], i) => valeur | ((estSombre(matrice, l, c) ? 1 : 0) << i), 0);
}

describe('function patterns', () => {
  it.each([1, 2, 6, 7, 8])('version %i carries the format information for level L, mask 0, in both copies', (n) => {
    const matrice = matriceQr('x'.repeat(Math.max(0, version(n).motsDonnees - 2)));
    const t = matrice.taille;
    const premiere: [number, number][] = [
      [0, 8],
      [1, 8],
      [2, 8],
      [3, 8],
      [4, 8],
      [5, 8],
      [7, 8],
      [8, 8],
      [8, 7],
      [8, 5],
      [8, 4],
      [8, 3],
      [8, 2],
      [8, 1],
      [8, 0],
    ];
    const seconde: [number, number][] = [
      ...Array.from({ length: 8 }, (_, i): [number, number] => [8, t - 1 - i]),
      ...Array.from({ length: 7 }, (_, i): [number, number] => [t - 7 + i, 8]),
    ];
    expect(lireBits(matrice, premiere)).toBe(INFORMATION_FORMAT);
    expect(lireBits(matrice, seconde)).toBe(INFORMATION_FORMAT);
    expect(estSombre(matrice, t - 8, 8)).toBe(true);
  });

  it.each<[number, number]>([
    [7, 31892],
    [8, 34236],
  ])('version %i carries its version information (%i) in both 6 × 3 areas', (n, valeur) => {
    const matrice = matriceQr('x'.repeat(version(n).motsDonnees - 2));
    const t = matrice.taille;
    const hautDroite = Array.from({ length: 18 }, (_, i): [number, number] => [Math.floor(i / 3), t - 11 + (i % 3)]);
    const basGauche = Array.from({ length: 18 }, (_, i): [number, number] => [t - 11 + (i % 3), Math.floor(i / 3)]);
    expect(lireBits(matrice, hautDroite)).toBe(valeur);
    expect(lireBits(matrice, basGauche)).toBe(valeur);
  });

  it('leaves the version information areas to data in version 6', () => {
    const matrice = matriceFonctions(version(6));
    const t = matrice.taille;
    for (let i = 0; i < 18; i++) {
      expect(estFonction(matrice, Math.floor(i / 3), t - 11 + (i % 3))).toBe(false);
      expect(estFonction(matrice, t - 11 + (i % 3), Math.floor(i / 3))).toBe(false);
    }
  });

  it.each(VERSIONS_QR.map((v) => v.numero))('version %i leaves exactly room for its codewords (plus remainder bits under 8)', (n) => {
    const v = version(n);
    const matrice = matriceFonctions(v);
    const libres = matrice.fonction.reduce((total, f) => total + (f ? 0 : 1), 0);
    const bits = (v.motsDonnees + v.blocs * v.motsCorrectionParBloc) * 8;
    expect(libres - bits).toBeGreaterThanOrEqual(0);
    expect(libres - bits).toBeLessThan(8);
  });
});

describe('SVG data URL', () => {
  const lien = 'http://192.168.1.20:47820/rejoindre-equipe?invite=004217';

  it('is a data URL escaped as a URI component, with no raw "<" or "#"', () => {
    const url = encoderQrSvg(lien, 200);
    expect(url.startsWith(PREFIXE)).toBe(true);
    expect(url.slice(PREFIXE.length)).toMatch(/^[A-Za-z0-9\-_.!~*'()%]+$/);
  });

  it('draws the requested size, a white background and one square per dark module in row order', () => {
    const svg = svgDe(encoderQrSvg(lien, 200));
    expect(svg).toMatch(/^<svg xmlns="http:\/\/www\.w3\.org\/2000\/svg" width="200" height="200" viewBox="0 0 41 41">/);
    expect(svg).toContain('<rect width="100%" height="100%" fill="#FFFFFF"/>');
    expect(svg.match(/<path /g)).toHaveLength(1);
    expect(svg).toContain('fill="#111318"');
    expect(svg).not.toContain('stroke');

    const matrice = matriceQr(lien);
    const attendus: string[] = [];
    for (let l = 0; l < matrice.taille; l++) for (let c = 0; c < matrice.taille; c++) if (estSombre(matrice, l, c)) attendus.push(`M${c + 4},${l + 4}h1v1h-1z`);
    expect(/ d="([^"]*)"/.exec(svg)?.[1]).toBe(attendus.join(''));
  });

  it.each([0, -5, Number.NaN, Number.POSITIVE_INFINITY])('falls back to 220 pixels for the unusable size %s', (taille) => {
    expect(svgDe(encoderQrSvg('a', taille))).toContain('width="220" height="220"');
  });

  it('encodes a lone surrogate as the replacement character instead of failing', () => {
    expect(encoderQrSvg('a\uD800b')).toBe(encoderQrSvg('a\uFFFDb'));
  });

  it('uses 220 pixels by default', () => {
    expect(svgDe(encoderQrSvg('a'))).toContain('width="220" height="220"');
  });
});
