// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { IMAGES_EDITEUR } from './imagesEditeur';

/** Width, height and colour type read from the PNG header of a data URL. */
function entetePng(dataUrl: string): { type: string; largeur: number; hauteur: number; couleurs: number } {
  const [type, base64] = dataUrl.split(',');
  const octets = Buffer.from(base64, 'base64');
  return { type, largeur: octets.readUInt32BE(16), hauteur: octets.readUInt32BE(20), couleurs: octets[25] };
}

describe("the maker's images embedded in the bundle", () => {
  it.each([
    ['logo', 292, 147],
    ['signature', 460, 356],
    ['cachet', 440, 442],
  ] as const)('%s is a %i × %i PNG data URL with an alpha channel', (nom, largeur, hauteur) => {
    expect(entetePng(IMAGES_EDITEUR[nom])).toEqual({ type: 'data:image/png;base64', largeur, hauteur, couleurs: 6 });
  });
});
