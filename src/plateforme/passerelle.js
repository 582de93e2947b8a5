// @ts-check
// The page's side of the command bridge, injected by the desktop host at document start (top frame).
// It defines `globalThis.velmorHote`, frozen and non-writable, before any script of the page runs:
//
//   velmorHote.invoquer(commande, args) → Promise<string | null>
//
// resolves with the command's text result (null for "nothing") and rejects with an Error whose message is
// exactly the host's error text. Each call is one JSON message to the host's "velmor" handler, whose reply
// is one JSON text: {"ok": true, "valeur": ...} or {"ok": false, "erreur": ...}.
(() => {
  /** @typedef {{ ok: true, valeur: string | null } | { ok: false, erreur: string }} ReponseHote */
  /** @typedef {{ postMessage(message: string): Promise<unknown> }} GestionnaireMessages */

  const webkit = /** @type {{ webkit?: { messageHandlers?: { velmor?: GestionnaireMessages } } }} */ (
    /** @type {unknown} */ (globalThis)
  ).webkit;
  const gestionnaire = webkit?.messageHandlers?.velmor;
  if (!gestionnaire) return;
  // Taken now, before the page's scripts run, so that nothing they do can divert the calls.
  const envoyer = gestionnaire.postMessage.bind(gestionnaire);
  const ErreurNative = Error;
  const versJson = JSON.stringify;
  const depuisJson = JSON.parse;

  /**
   * Runs a host command.
   * @param {string} commande
   * @param {Record<string, unknown>} [args]
   * @returns {Promise<string | null>}
   */
  async function invoquer(commande, args) {
    /** @type {string} */
    let message;
    try {
      message = versJson({ commande, args: args ?? {} });
    } catch (e) {
      throw new ErreurNative('Arguments non transmissibles : ' + (e instanceof ErreurNative ? e.message : String(e)));
    }
    const brute = await envoyer(message);
    /** @type {ReponseHote} */
    let reponse;
    try {
      reponse = depuisJson(String(brute));
    } catch {
      throw new ErreurNative("Réponse illisible de l'hôte");
    }
    if (reponse.ok) return reponse.valeur ?? null;
    throw new ErreurNative(reponse.erreur);
  }

  Object.defineProperty(globalThis, 'velmorHote', {
    value: Object.freeze({ invoquer }),
    writable: false,
    configurable: false,
    enumerable: false,
  });
})();
