import { describe, expect, it } from 'vitest';
import { structureParDefaut, type Structure } from '../../core/structure/structure';
import { convertirImagesWebp } from './conversionWebp';
import { imagesPdf, lireImagePdf } from './imagesPdf';

const octetsEnBase64 = (octets: number[]) => btoa(String.fromCharCode(...octets));
const PNG = 'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==';
const dataPng = 'data:image/png;base64,' + PNG;
// Smallest JPEG layout the check reads: SOI, SOF0 (1×1), SOS, a byte of scan, EOI.
const JPEG = octetsEnBase64([0xff, 0xd8, 0xff, 0xc0, 0, 11, 8, 0, 1, 0, 1, 1, 1, 0x11, 0, 0xff, 0xda, 0, 8, 1, 1, 0, 0, 0x3f, 0, 0x00, 0xff, 0xd9]);
const WEBP = octetsEnBase64(
  [...'RIFF']
    .map((c) => c.charCodeAt(0))
    .concat(
      [0, 0, 0, 0],
      [...'WEBPVP8 '].map((c) => c.charCodeAt(0)),
    ),
);
const pngSansFin = btoa(atob(PNG).slice(0, 40));

describe('profile images checked before they reach the engine', () => {
  it.each([
    ['a PNG', dataPng, { ok: true, format: 'png' }],
    ['a JPEG declared as PNG (the bytes decide)', 'data:image/png;base64,' + JPEG, { ok: true, format: 'jpeg' }],
    ['a JPEG', 'data:image/jpeg;base64,' + JPEG, { ok: true, format: 'jpeg' }],
    ['a WebP', 'data:image/webp;base64,' + WEBP, { ok: false, motif: 'webp' }],
    ['an SVG', 'data:image/svg+xml;base64,' + btoa('<svg xmlns="http://www.w3.org/2000/svg"/>'), { ok: false, motif: 'illisible' }],
    ['an address', 'https://127.0.0.1/logo.png', { ok: false, motif: 'illisible' }],
    ['plain text', 'logo', { ok: false, motif: 'illisible' }],
    ['a PNG cut before its end', 'data:image/png;base64,' + pngSansFin, { ok: false, motif: 'illisible' }],
    ['Base64 cut in the middle of a group', dataPng.slice(0, -7), { ok: false, motif: 'illisible' }],
    ['characters outside Base64', 'data:image/png;base64,iVBOR*0KGgo=', { ok: false, motif: 'illisible' }],
    ['a JPEG without its end marker', 'data:image/jpeg;base64,' + JPEG.slice(0, -4), { ok: false, motif: 'illisible' }],
    ['a 20 MB image', 'data:image/png;base64,' + PNG + 'A'.repeat(20 * 1024 * 1024), { ok: false, motif: 'trop_lourde' }],
    ['not a text', 42, { ok: false, motif: 'illisible' }],
  ])('%s', (_cas, valeur, attendu) => {
    expect(lireImagePdf(valeur)).toEqual(attendu);
  });

  it('keeps the images switched on that pass, and names the ones left out', () => {
    const structure: Structure = {
      ...structureParDefaut(),
      afficherLogo: true,
      logoDataUrl: 'data:image/svg+xml;base64,PHN2Zy8+',
      apposerSignature: true,
      signatureDataUrl: dataPng,
      apposerCachet: true,
      cachetDataUrl: 'data:image/webp;base64,' + WEBP,
    };
    expect(imagesPdf(structure)).toEqual({
      signature: dataPng,
      remarques: ['Image du logo ignorée (format illisible).', 'Image du cachet ignorée (format WebP non pris en charge dans le PDF).'],
    });
  });

  it('ignores images whose switch is off or that were never chosen, without a remark', () => {
    const structure: Structure = { ...structureParDefaut(), logoDataUrl: 'pas une image', apposerSignature: true, apposerCachet: true, cachetDataUrl: '' };
    expect(imagesPdf(structure)).toEqual({ remarques: [] });
  });
});

describe('WebP conversion', () => {
  const structure: Structure = {
    ...structureParDefaut(),
    afficherLogo: true,
    logoDataUrl: 'data:image/webp;base64,' + WEBP,
    apposerCachet: true,
    cachetDataUrl: dataPng,
  };

  it('replaces a WebP image by its PNG conversion and leaves the others alone', async () => {
    const convertis: string[] = [];
    const resultat = await convertirImagesWebp(structure, async (dataUrl) => (convertis.push(dataUrl), dataPng));
    expect(convertis).toEqual([structure.logoDataUrl]);
    expect(resultat.logoDataUrl).toBe(dataPng);
    expect(imagesPdf(resultat).remarques).toEqual([]);
  });

  it.each([
    ['fails', async () => null],
    ['yields something unreadable', async () => 'data:image/png;base64,AAAA'],
  ])('keeps the WebP image, so that it is named as left out, when the conversion %s', async (_cas, convertir) => {
    const resultat = await convertirImagesWebp(structure, convertir);
    expect(resultat.logoDataUrl).toBe(structure.logoDataUrl);
    expect(imagesPdf(resultat).remarques).toEqual(['Image du logo ignorée (format WebP non pris en charge dans le PDF).']);
  });
});
