import { describe, expect, it } from 'vitest';
import { texteVersBase64 } from '../../bridge/base64';
import { construireEnveloppe, texteEnveloppe } from './enveloppe';
import { base64FichierEnveloppe } from './fichierEnveloppe';

/** Every byte value, repeated to `taille`. */
const octets = (taille: number, decalage = 0) => Uint8Array.from({ length: taille }, (_, i) => (i * 7 + decalage) % 256);

describe('the backup file written from the bytes', () => {
  // Sizes around the Base64 slices (32,766 bytes of text), with pauses every 4 MiB or every 1,000 bytes
  // (a pause inside an array, and between Base64 slices, must not change a byte).
  it.each([
    [16, undefined],
    [3_641, undefined],
    [50_000, undefined],
    [16, 1_000],
    [3_642, 1_000],
    [50_001, 1_000],
  ])('is the envelope text of %i ciphertext bytes, byte for byte (pause every %s bytes)', async (taille, etape) => {
    const [sel, iv, donnees] = [octets(16, 3), octets(12, 200), octets(taille)];
    const attendu = texteVersBase64(texteEnveloppe(construireEnveloppe(600_000, sel, iv, donnees)));
    expect(await base64FichierEnveloppe(600_000, sel, iv, donnees, etape)).toBe(attendu);
  });
});
