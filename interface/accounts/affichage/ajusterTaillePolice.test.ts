import { describe, expect, it } from 'vitest';
import { ajusterTaillePolice } from './ajusterTaillePolice';

/** A title whose text width follows its font size and letter spacing (20 characters), in a box of `boite` px. */
function titre(boite: number, largeurParPx = 20): HTMLElement {
  const element = document.createElement('span');
  Object.defineProperty(element, 'clientWidth', { get: () => boite });
  Object.defineProperty(element, 'scrollWidth', {
    get: () => {
      const taille = parseFloat(element.style.fontSize);
      const espacement = parseFloat(element.style.letterSpacing || '0');
      return taille * largeurParPx * (0.55 + espacement);
    },
  });
  return element;
}

describe('ajusterTaillePolice', () => {
  it('keeps the largest size when the title fits', () => {
    const element = titre(500);
    ajusterTaillePolice(element, { minPx: 14, maxPx: 20 });
    expect([element.style.fontSize, element.style.letterSpacing]).toEqual(['20px', '']);
  });

  it('lowers the size first, down to 11.2 px at most', () => {
    // 16.5, 16.1 … 13.7 px: 13.7 × 11 = 150.7 is still over 150 + 0.5; 13.3 px fits.
    const element = titre(150);
    ajusterTaillePolice(element, { minPx: 10, maxPx: 16.5 });
    expect(element.style.fontSize).toBe('13.3px');
    expect(element.style.letterSpacing).toBe('');
  });

  it('then tightens the letters, then takes the last pixels down to the minimum, and stops there', () => {
    const serre = titre(11.2 * 20 * 0.53); // fits at 11.2 px with -0.02 em
    ajusterTaillePolice(serre, { minPx: 10, maxPx: 16.5 });
    expect([serre.style.fontSize, serre.style.letterSpacing]).toEqual(['11.2px', '-0.02em']);

    const impossible = titre(60);
    ajusterTaillePolice(impossible, { minPx: 10, maxPx: 16.5 });
    expect([impossible.style.fontSize, impossible.style.letterSpacing]).toEqual(['10px', '-0.04em']);
  });

  it('leaves a box narrower than 40 px (not laid out yet) at the largest size', () => {
    const element = titre(39);
    ajusterTaillePolice(element, { minPx: 10, maxPx: 16.5 });
    expect(element.style.fontSize).toBe('16.5px');
  });
});
