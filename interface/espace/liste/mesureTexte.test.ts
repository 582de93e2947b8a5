// Text widths worked out without drawing: never narrower than what the desktop window (WebKitGTK, DejaVu
// Sans, hinted) was seen to draw, font sizes and advances rounded to whole pixels included.

import { describe, expect, it } from 'vitest';
import { largeurTexte, largeurTexteEm } from './mesureTexte';

describe('text width', () => {
  it.each([
    // text, bold, size in rem, root size in px, width drawn in px
    ['01/11/2026', false, 1, 15, 90], // 86.5 px by the font's own widths
    ['01/11/2026', false, 0.9, 16, 82],
    ['ADS-SCP-001', false, 1, 15, 100.7],
    ['EXEMPLE', true, 0.7, 15, 58], // drawn at 11 px, not 10.5
    ['Personnalité', true, 0.85, 15, 92],
    ['460 000 FCFA', true, 0.9, 16, 109.4],
  ])('holds %j (bold: %s, %frem of a %i px page) as drawn, %f px', (texte, gras, tailleRem, racine, dessinee) => {
    const { em, px } = largeurTexte(texte, gras, tailleRem);
    expect(em * tailleRem * racine + px).toBeGreaterThanOrEqual(dessinee);
  });

  it('counts an accented letter as its base letter, and an unknown character or an emoji wide', () => {
    expect(largeurTexteEm('Éclat')).toBe(largeurTexteEm('Eclat'));
    expect(largeurTexteEm('中')).toBeGreaterThanOrEqual(1);
    expect(largeurTexteEm('👍')).toBeGreaterThan(largeurTexteEm('中'));
  });
});
