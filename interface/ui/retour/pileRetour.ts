// What a back request closes. Whatever is open over the screen (a calendar panel, a dialog, a menu, a
// screen's own sub-view) registers a closer while it is open; a back request runs one closer only, and
// only when none is registered does the frame walk its history.
//
// Closers are ranked, not merely stacked: a calendar panel is closed before the unsaved-input dialog even
// when the dialog opened later, because the order of the ranks below is the order the user expects back to
// undo things in. Within one rank the newest closer runs first (a deletion dialog over a record sheet
// closes before the sheet).

/** The ranks, first closed first. `ecran`: a screen's own sub-views and dialogs (record form, sheet…). */
export const RANGS_RETOUR = ['calendrier', 'protection', 'phrase-secrete', 'conflits', 'menus', 'ecran'] as const;

export type RangRetour = (typeof RANGS_RETOUR)[number];

export interface PileRetour {
  /** Registers a closer while something is open; the returned function withdraws it. */
  inscrire(rang: RangRetour, fermer: () => void): () => void;
  /**
   * Runs the topmost closer; false when nothing is registered. The closer stays registered until its
   * owner withdraws it: a closer may decline to close (a form with changes asks first), and the next back
   * request must find it again.
   */
  fermerSommet(): boolean;
  /** Rank of the closer the next back request would run, or null. */
  sommet(): RangRetour | null;
}

interface Inscription {
  rang: number;
  numero: number;
  fermer: () => void;
}

export function creerPileRetour(): PileRetour {
  let inscriptions: Inscription[] = [];
  let compteur = 0;

  const plusHaute = (): Inscription | null => {
    let choisie: Inscription | null = null;
    for (const inscription of inscriptions) {
      if (!choisie || inscription.rang < choisie.rang || (inscription.rang === choisie.rang && inscription.numero > choisie.numero)) {
        choisie = inscription;
      }
    }
    return choisie;
  };

  return {
    inscrire(rang, fermer) {
      const inscription: Inscription = { rang: RANGS_RETOUR.indexOf(rang), numero: ++compteur, fermer };
      inscriptions.push(inscription);
      return () => {
        inscriptions = inscriptions.filter((autre) => autre !== inscription);
      };
    },
    fermerSommet() {
      const sommet = plusHaute();
      if (!sommet) return false;
      sommet.fermer();
      return true;
    },
    sommet() {
      const sommet = plusHaute();
      return sommet ? RANGS_RETOUR[sommet.rang] : null;
    },
  };
}
