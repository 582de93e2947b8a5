// Which rows of a long list are drawn: those in view and a margin around them. Rows have one fixed
// height, so the rows above and below are replaced by two spacers of the right height.

/** Height of one list row, in CSS pixels (the style sheet gives rows this height). */
export const HAUTEUR_LIGNE_PX = 44;
/** Rows drawn beyond each edge of the view. */
export const MARGE_LIGNES = 12;
/** View height assumed before the list has been laid out. */
export const HAUTEUR_VUE_PAR_DEFAUT_PX = 900;

export interface PlageLignes {
  debut: number;
  fin: number;
  espaceAvantPx: number;
  espaceApresPx: number;
}

export function plageVisible(defilementPx: number, hauteurVuePx: number, nombre: number, hauteurLignePx = HAUTEUR_LIGNE_PX): PlageLignes {
  const vue = hauteurVuePx > 0 ? hauteurVuePx : HAUTEUR_VUE_PAR_DEFAUT_PX;
  const haut = Math.max(0, defilementPx);
  const debut = Math.min(nombre, Math.max(0, Math.floor(haut / hauteurLignePx) - MARGE_LIGNES));
  const fin = Math.min(nombre, Math.ceil((haut + vue) / hauteurLignePx) + MARGE_LIGNES);
  return {
    debut,
    fin: Math.max(debut, fin),
    espaceAvantPx: debut * hauteurLignePx,
    espaceApresPx: Math.max(0, nombre - Math.max(debut, fin)) * hauteurLignePx,
  };
}
