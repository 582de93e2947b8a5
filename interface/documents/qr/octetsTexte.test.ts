import { describe, expect, it } from 'vitest';
import { octetsTexte } from './octetsTexte';

const decoder = new TextDecoder('utf-8', { fatal: true });

describe('bytes of a text, cut at a character boundary', () => {
  it.each<[string, string, number, string]>([
    ['short text kept whole', 'abc', 192, 'abc'],
    ['empty text', '', 192, ''],
    ['accents count two bytes each', 'été', 5, 'été'],
    ['exactly at the limit', 'a'.repeat(192), 192, 'a'.repeat(192)],
    ['one byte over', 'a'.repeat(193), 192, 'a'.repeat(192)],
    ['é straddling the limit is dropped whole', 'a'.repeat(191) + 'é', 192, 'a'.repeat(191)],
    ['€ (3 bytes) straddling the limit', 'a'.repeat(190) + '€', 192, 'a'.repeat(190)],
    ['emoji (4 bytes) straddling the limit', 'a'.repeat(189) + '😀', 192, 'a'.repeat(189)],
    ['character ending exactly at the limit is kept', 'a'.repeat(190) + 'é' + 'b', 192, 'a'.repeat(190) + 'é'],
  ])('%s', (_, texte, maximum, attendu) => {
    const octets = octetsTexte(texte, maximum);
    expect(octets.length).toBeLessThanOrEqual(maximum);
    // fatal: a cut inside a character would throw here.
    expect(decoder.decode(octets)).toBe(attendu);
  });

  it('is cut to 192 bytes by default', () => {
    expect(octetsTexte('é'.repeat(100)).length).toBe(192);
  });
});
