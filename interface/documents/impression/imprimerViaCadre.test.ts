import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ATTRIBUT_CADRE_IMPRESSION, imprimerViaCadre, MESSAGE_CADRE, MESSAGE_FENETRE } from './imprimerViaCadre';

const HTML = '<!DOCTYPE html><html lang="fr"><head><title>État</title></head><body><h1>État</h1></body></html>';
const cadres = () => [...document.querySelectorAll('iframe')];

/** The main window as printing sees it: its document, its timers and its print. */
function fenetrePrincipale() {
  const print = vi.fn();
  const fenetre = { document, print, setTimeout: (f: () => void, ms: number) => window.setTimeout(f, ms) } as unknown as Window;
  return { fenetre, imprimerFenetre: print };
}

/**
 * The test DOM loads no frame page, so the frame gets a document and a window of its own here: a real
 * HTML document, and a window whose print is `imprimerCadre`.
 */
function cadreSimule(imprimerCadre: () => void) {
  const documentCadre = document.implementation.createHTMLDocument('');
  vi.spyOn(HTMLIFrameElement.prototype, 'contentDocument', 'get').mockReturnValue(documentCadre);
  vi.spyOn(HTMLIFrameElement.prototype, 'contentWindow', 'get').mockReturnValue({ focus: () => {}, print: imprimerCadre } as unknown as Window);
  return documentCadre;
}

beforeEach(() => {
  vi.useFakeTimers();
  document.body.innerHTML = '';
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('imprimerViaCadre', () => {
  it('writes the page into a hidden frame, prints the frame after 180 ms and removes it 3 s later', () => {
    const { fenetre, imprimerFenetre } = fenetrePrincipale();
    // The host finds the page to print by this mark while the frame's print is under way.
    const marques: boolean[] = [];
    const imprimerCadre = vi.fn(() => marques.push(cadres()[0].hasAttribute(ATTRIBUT_CADRE_IMPRESSION)));
    const documentCadre = cadreSimule(imprimerCadre);
    const resultat = imprimerViaCadre('JVBERi0=', HTML, 'État', 'landscape', fenetre);

    expect(resultat).toEqual({ ok: true, message: MESSAGE_CADRE });
    const [cadre] = cadres();
    expect(cadre.getAttribute('style')).toBe('position:fixed;right:0;bottom:0;width:0;height:0;border:0;visibility:hidden');
    expect(documentCadre.querySelector('h1')?.textContent).toBe('État');

    vi.advanceTimersByTime(179);
    expect(imprimerCadre).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(imprimerCadre).toHaveBeenCalledTimes(1);
    expect(imprimerFenetre).not.toHaveBeenCalled();
    expect(marques).toEqual([true]);
    vi.advanceTimersByTime(2999);
    expect(cadres()).toHaveLength(1);
    vi.advanceTimersByTime(1);
    expect(cadres()).toHaveLength(0);
  });

  it("prints the main window, unmarked, when the frame's print throws", () => {
    const { fenetre, imprimerFenetre } = fenetrePrincipale();
    cadreSimule(() => {
      throw new Error('refusé');
    });
    imprimerViaCadre('', HTML, 'État', 'portrait', fenetre);
    const [cadre] = cadres();
    vi.advanceTimersByTime(180);
    expect(imprimerFenetre).toHaveBeenCalledTimes(1);
    expect(cadre.hasAttribute(ATTRIBUT_CADRE_IMPRESSION)).toBe(false);
    vi.advanceTimersByTime(3000);
    expect(cadres()).toHaveLength(0);
  });

  it('prints the main window at once when the frame has no document', () => {
    const { fenetre, imprimerFenetre } = fenetrePrincipale();
    vi.spyOn(HTMLIFrameElement.prototype, 'contentDocument', 'get').mockReturnValue(null);
    vi.spyOn(HTMLIFrameElement.prototype, 'contentWindow', 'get').mockReturnValue(null);
    expect(imprimerViaCadre('', HTML, 'État', 'portrait', fenetre)).toEqual({ ok: true, message: MESSAGE_FENETRE });
    expect(imprimerFenetre).toHaveBeenCalledTimes(1);
    expect(cadres()).toHaveLength(0);
  });

  it('prints the main window when writing the frame fails', () => {
    const { fenetre, imprimerFenetre } = fenetrePrincipale();
    cadreSimule(() => {}).write = () => {
      throw new Error('écriture refusée');
    };
    expect(imprimerViaCadre('', HTML, 'État', 'portrait', fenetre)).toEqual({ ok: true, message: MESSAGE_FENETRE });
    expect(imprimerFenetre).toHaveBeenCalledTimes(1);
    expect(cadres()).toHaveLength(0);
  });
});
