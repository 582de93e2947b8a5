import { describe, expect, it } from 'vitest';
import { lireImageProfil, TAILLE_MAX_IMAGE } from './imageProfil';

const PNG = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13];
const JPEG = [0xff, 0xd8, 0xff, 0xe0, 0, 16];
const WEBP = [...'RIFF']
  .map((c) => c.charCodeAt(0))
  .concat(
    [36, 0, 0, 0],
    [...'WEBPVP8 '].map((c) => c.charCodeAt(0)),
  );
const GIF = [...'GIF89a'].map((c) => c.charCodeAt(0));

/** A file of `taille` bytes that starts with `debut`; its declared type is whatever the caller claims. */
function fichier(debut: number[], taille = debut.length, type = 'image/png'): File {
  const octets = new Uint8Array(taille);
  octets.set(debut.slice(0, taille));
  return new File([octets], 'image.png', { type });
}

describe('lireImageProfil', () => {
  it.each([
    ['PNG', PNG, 'image/png'],
    ['JPEG', JPEG, 'image/jpeg'],
    ['WebP', WEBP, 'image/webp'],
  ])('keeps a %s file as a data URL of the type its bytes show, whatever it claims', async (_nom, debut, type) => {
    const lue = await lireImageProfil(fichier(debut, debut.length, 'application/octet-stream'));
    expect(lue).toEqual({ ok: true, dataUrl: `data:${type};base64,${Buffer.from(debut).toString('base64')}` });
  });

  it('accepts exactly 2 MiB and encodes every byte', async () => {
    const lue = await lireImageProfil(fichier(PNG, TAILLE_MAX_IMAGE));
    expect(lue.ok).toBe(true);
    if (lue.ok) expect(Buffer.from(lue.dataUrl.split(',')[1], 'base64').length).toBe(TAILLE_MAX_IMAGE);
  });

  it.each([
    ['one byte over 2 MiB', fichier(PNG, TAILLE_MAX_IMAGE + 1)],
    ['a GIF named and typed as PNG', fichier(GIF)],
    ['a text file', new File(['<svg onload="alert(1)"/>'], 'logo.png', { type: 'image/png' })],
    ['an empty file', fichier([], 0)],
    ['RIFF that is not WebP', fichier([...WEBP.slice(0, 8), ...[...'WAVE'].map((c) => c.charCodeAt(0))])],
    ['a PNG cut inside its signature', fichier(PNG.slice(0, 5))],
  ])('refuses %s', async (_cas, choisi) => {
    expect(await lireImageProfil(choisi)).toEqual({ ok: false, message: 'Image refusée : choisissez un fichier PNG, JPEG ou WebP de 2 Mo au plus.' });
  });

  it('reports a file that cannot be read', async () => {
    const illisible = { size: 10, arrayBuffer: () => Promise.reject(new DOMException('lecture', 'NotReadableError')) } as unknown as Blob;
    expect(await lireImageProfil(illisible)).toEqual({ ok: false, message: 'Impossible de charger ce fichier image.' });
  });
});
