// The single back request of the interface: the top bar's back button, the contextual bar's "Retour" and a
// mobile host's back key all raise it; the frame decides what it closes or where it leads.

/** Window event of a back request. */
export const EVENEMENT_RETOUR = 'velmor-back';

declare global {
  interface Window {
    /** Reset before each back request; a mobile host may read it to learn whether the page used the key. */
    __velmorBackHandled?: boolean;
  }
}

export function demanderRetour(fenetre: Window = window): void {
  fenetre.__velmorBackHandled = false;
  fenetre.dispatchEvent(new Event(EVENEMENT_RETOUR));
}

/** What one back request does, first applicable step of the chain. */
export type EtapeRetour =
  | 'fermer-calendrier'
  | 'fermer-protection'
  | 'fermer-phrase-secrete'
  | 'vider-conflits'
  | 'fermer-menus'
  | 'retour-module';

export interface SituationRetour {
  /** A date field's calendar panel is open. */
  calendrierOuvert: boolean;
  /** The frame's unsaved-input dialog is open. */
  protectionOuverte: boolean;
  /** The backup passphrase dialog is open. */
  phraseSecreteOuverte: boolean;
  /** Sync conflicts wait in the conflict dialog. */
  conflitsEnAttente: boolean;
  /** The module menu or the "plus" menu is open. */
  menuOuvert: boolean;
}

/**
 * The first step that applies before the module workspace is asked (which may close its own sub-view)
 * and, failing that, the history is walked back.
 */
export function etapeRetour(situation: SituationRetour): EtapeRetour {
  if (situation.calendrierOuvert) return 'fermer-calendrier';
  if (situation.protectionOuverte) return 'fermer-protection';
  if (situation.phraseSecreteOuverte) return 'fermer-phrase-secrete';
  if (situation.conflitsEnAttente) return 'vider-conflits';
  if (situation.menuOuvert) return 'fermer-menus';
  return 'retour-module';
}
