// The single back request of the interface: the top bar's back button, the contextual bar's "Retour" and a
// mobile host's back key all raise it as one window event; the frame closes the topmost thing registered on
// its back stack (ui/retour) or, when nothing is, walks its history back.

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
