// Fits a one-line title into its box: first smaller type (down to 11.2 px at most), then tighter letter
// spacing, then the last pixels of type down to the minimum. The caller runs it again after every resize.

export interface OptionsAjustement {
  minPx?: number;
  maxPx?: number;
  minLetterSpacingEm?: number;
}

const ETAPES_MAX = 60;

export function ajusterTaillePolice(element: HTMLElement, options: OptionsAjustement = {}): void {
  const minPx = options.minPx ?? 10;
  const maxPx = options.maxPx ?? 17;
  const minEspacement = options.minLetterSpacingEm ?? -0.04;
  const palier = Math.max(minPx, 11.2);
  let taille = maxPx;
  let espacement = 0;
  element.style.fontSize = `${taille}px`;
  element.style.letterSpacing = '';
  const largeur = element.clientWidth;
  if (!largeur || largeur < 40) return;
  for (let etape = 0; etape < ETAPES_MAX && element.scrollWidth > largeur + 0.5; etape++) {
    if (taille > palier) {
      taille = Math.max(palier, Math.round((taille - 0.4) * 100) / 100);
      element.style.fontSize = `${taille}px`;
    } else if (espacement > minEspacement) {
      espacement = Math.max(minEspacement, Math.round((espacement - 0.005) * 1000) / 1000);
      element.style.letterSpacing = `${espacement}em`;
    } else if (taille > minPx) {
      taille = Math.max(minPx, Math.round((taille - 0.3) * 100) / 100);
      element.style.fontSize = `${taille}px`;
    } else {
      return;
    }
  }
}

/** Gives the title back its style-sheet size and spacing. */
export function effacerAjustement(element: HTMLElement): void {
  element.style.fontSize = '';
  element.style.letterSpacing = '';
}
