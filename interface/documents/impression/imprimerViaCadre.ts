// Printing through an invisible frame: the printable page is written into a frame of its own and that frame
// is printed, so the print carries the document alone and not the screen behind it. When no frame can be
// used the main window is printed instead: its print style leaves the application's bars out.

import type { Orientation } from '../types';

export interface ResultatImpression {
  ok: boolean;
  message: string;
}

export const MESSAGE_CADRE = "Aperçu d'impression A4 envoyé vers l'imprimante.";
export const MESSAGE_FENETRE = "Fenêtre d'impression ouverte.";

const STYLE_CADRE = 'position:fixed;right:0;bottom:0;width:0;height:0;border:0;visibility:hidden';
export const DELAI_AVANT_IMPRESSION_MS = 180;
export const DUREE_CADRE_APRES_IMPRESSION_MS = 3000;

/**
 * Marks the frame whose print is under way. The desktop host reads the page of the frame so marked when the
 * web view asks it to print (src/plateforme/impression_gtk.cpp): its print API only reaches the main
 * frame, so it prints a copy of this page. The mark is taken off when the frame could not be printed and
 * the main window is printed instead, so that the host then prints the screen as asked.
 */
export const ATTRIBUT_CADRE_IMPRESSION = 'data-velmor-impression';

/**
 * `_pdfBase64` is what a mobile host prints with its own print service; the desktop and browsers print the
 * HTML page. `_orientation` travels inside the page (its @page rule), where the print takes it from.
 * Returns as soon as the print is scheduled.
 */
export function imprimerViaCadre(
  _pdfBase64: string,
  html: string,
  titre: string,
  _orientation: Orientation = 'portrait',
  fenetre: Window = window,
): ResultatImpression {
  let cadre: HTMLIFrameElement | null = null;
  try {
    const document = fenetre.document;
    cadre = document.createElement('iframe');
    cadre.setAttribute('style', STYLE_CADRE);
    cadre.setAttribute('aria-hidden', 'true');
    cadre.tabIndex = -1;
    cadre.title = titre;
    document.body.appendChild(cadre);
    const documentCadre = cadre.contentDocument ?? cadre.contentWindow?.document ?? null;
    if (!documentCadre) {
      cadre.remove();
      fenetre.print();
      return { ok: true, message: MESSAGE_FENETRE };
    }
    documentCadre.open();
    documentCadre.write(html);
    documentCadre.close();
    const cadreEcrit = cadre;
    fenetre.setTimeout(() => {
      try {
        cadreEcrit.setAttribute(ATTRIBUT_CADRE_IMPRESSION, '');
        const fenetreCadre = cadreEcrit.contentWindow;
        if (!fenetreCadre) throw new Error('cadre sans fenêtre');
        fenetreCadre.focus();
        fenetreCadre.print();
      } catch {
        cadreEcrit.removeAttribute(ATTRIBUT_CADRE_IMPRESSION);
        fenetre.print();
      }
      fenetre.setTimeout(() => cadreEcrit.remove(), DUREE_CADRE_APRES_IMPRESSION_MS);
    }, DELAI_AVANT_IMPRESSION_MS);
    return { ok: true, message: MESSAGE_CADRE };
  } catch {
    cadre?.remove();
    fenetre.print();
    return { ok: true, message: MESSAGE_FENETRE };
  }
}
