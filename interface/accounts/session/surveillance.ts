// The automatic locks of an unlocked session: after a time without a key or pointer press, and after the
// same time with the window hidden. The collaborator client runs the same watch with its own limit and
// texts, ending its network session instead of locking.

export const LIMITE_SESSION_MAITRE_MS = 900_000;
export const INTERVALLE_CONTROLE_MS = 15_000;

/** At least `limiteMs` since the last key or pointer press. */
export function inactiviteExpiree(maintenant: number, derniereActivite: number, limiteMs: number): boolean {
  return maintenant - derniereActivite >= limiteMs;
}

/** Hidden since at least `limiteMs` when the window shows again. */
export function arrierePlanExpire(maintenant: number, masqueDepuis: number | null, limiteMs: number): boolean {
  return masqueDepuis !== null && maintenant - masqueDepuis >= limiteMs;
}

export interface OptionsSurveillance {
  limiteMs: number;
  messageInactivite: string;
  messageArrierePlan: string;
  /** Called once, with the message of the rule that fired; the watch has already stopped. */
  surExpiration: (raison: string) => void;
  maintenant?: () => number;
  fenetre?: Window;
  documentSurveille?: Document;
}

/**
 * Starts the watch (last activity = now) and gives the function that stops it. Only presses count as
 * activity: pointer movement, the wheel and scrolling do not. Whichever rule reaches the limit first fires,
 * once; the watch then stops, so the other rule has nothing left to do.
 */
export function surveillerSession(options: OptionsSurveillance): () => void {
  const maintenant = options.maintenant ?? Date.now;
  const fenetre = options.fenetre ?? window;
  const doc = options.documentSurveille ?? document;
  let derniereActivite = maintenant();
  let masqueDepuis: number | null = null;
  let arretee = false;

  const activite = () => {
    derniereActivite = maintenant();
  };
  const controler = () => {
    if (inactiviteExpiree(maintenant(), derniereActivite, options.limiteMs)) expirer(options.messageInactivite);
  };
  const visibilite = () => {
    if (doc.visibilityState === 'hidden') {
      masqueDepuis = maintenant();
    } else if (arrierePlanExpire(maintenant(), masqueDepuis, options.limiteMs)) {
      expirer(options.messageArrierePlan);
    } else {
      masqueDepuis = null;
    }
  };

  fenetre.addEventListener('pointerdown', activite, true);
  fenetre.addEventListener('keydown', activite, true);
  doc.addEventListener('visibilitychange', visibilite);
  const minuterie = setInterval(controler, INTERVALLE_CONTROLE_MS);

  function arreter() {
    if (arretee) return;
    arretee = true;
    clearInterval(minuterie);
    fenetre.removeEventListener('pointerdown', activite, true);
    fenetre.removeEventListener('keydown', activite, true);
    doc.removeEventListener('visibilitychange', visibilite);
  }
  function expirer(raison: string) {
    if (arretee) return;
    arreter();
    options.surExpiration(raison);
  }
  return arreter;
}
