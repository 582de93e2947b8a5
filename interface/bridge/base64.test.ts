import { describe, expect, it } from 'vitest';
import { base64VersOctets, octetsVersBase64, TAILLE_TRANCHE_BASE64, texteVersBase64 } from './base64';

function octetsPseudoAleatoires(taille: number): Uint8Array {
  const octets = new Uint8Array(taille);
  let graine = 12345;
  for (let i = 0; i < taille; i += 1) {
    graine = (graine * 1103515245 + 12345) >>> 0;
    octets[i] = graine >>> 24;
  }
  return octets;
}

describe('octetsVersBase64 / base64VersOctets', () => {
  // Sizes around the slice length and past it: a slice that is not a multiple of three bytes is where a
  // per-slice encoding would break.
  it.each([0, 1, 2, 3, 4, TAILLE_TRANCHE_BASE64 - 1, TAILLE_TRANCHE_BASE64, TAILLE_TRANCHE_BASE64 + 1, 3 * TAILLE_TRANCHE_BASE64 + 7])(
    'encodes %i bytes as standard Base64 and decodes them back',
    (taille) => {
      const octets = octetsPseudoAleatoires(taille);
      const base64 = octetsVersBase64(octets);
      expect(base64).toBe(Buffer.from(octets).toString('base64'));
      const relus = base64VersOctets(base64);
      expect(relus.length).toBe(taille);
      expect(Buffer.compare(Buffer.from(relus), Buffer.from(octets))).toBe(0);
    },
  );

  it('reads Base64 broken over lines with CR LF, tabs and spaces, and without padding', () => {
    expect(Array.from(base64VersOctets('AAEC\r\nAwQF\tBg =='))).toEqual([0, 1, 2, 3, 4, 5, 6]);
    expect(Array.from(base64VersOctets('AAECAwQFBg'))).toEqual([0, 1, 2, 3, 4, 5, 6]);
  });

  it.each(['AA*A', 'AAA=A', 'A', 'QQ=', '€€€€', 'AA===='])('refuses %j with a French message', (texte) => {
    expect(() => base64VersOctets(texte)).toThrow('Contenu Base64 invalide');
  });
});

describe('texteVersBase64', () => {
  it('encodes the text as UTF-8 first', () => {
    const texte = 'Société « Éclat » ; montant : 12 500 FCFA 🎉\n';
    expect(texteVersBase64(texte)).toBe(Buffer.from(texte, 'utf8').toString('base64'));
  });
});
