import { describe, expect, it } from 'vitest';
import { EXPOSANTS, LOGARITHMES } from './champGalois';
import { motsCorrection, polynomeGenerateur } from './reedSolomon';

describe('Reed-Solomon over GF(256)', () => {
  it('builds the generator polynomial of degree 7 of the standard (α exponents 87, 229, 146, 149, 238, 102, 21)', () => {
    expect(Array.from(polynomeGenerateur(7), (c) => LOGARITHMES[c])).toEqual([87, 229, 146, 149, 238, 102, 21]);
  });

  it('gives the error-correction codewords of the standard\'s worked example (version 1-M, "01234567")', () => {
    const donnees = Uint8Array.from([16, 32, 12, 86, 97, 128, 236, 17, 236, 17, 236, 17, 236, 17, 236, 17]);
    expect(Array.from(motsCorrection(donnees, 10))).toEqual([165, 36, 212, 193, 237, 54, 199, 135, 44, 85]);
  });

  it('wraps the exponent table so that a sum of two logarithms reads directly', () => {
    expect(EXPOSANTS[8]).toBe(29);
    expect(EXPOSANTS[255]).toBe(1);
    expect(EXPOSANTS[254 + 254]).toBe(EXPOSANTS[253]);
  });
});
