// @ts-check
// Start-up measurement (VELMOR_MESURE_DEMARRAGE=1 only; bench/demarrage): tells the host when the page has
// painted for the first time, so that the host can print the instant. The bare reference window of the
// benchmark uses the same script, so both are measured alike.
(() => {
  /** @typedef {{ postMessage(message: string): unknown }} GestionnaireMessages */
  const webkit = /** @type {{ webkit?: { messageHandlers?: { velmorMesure?: GestionnaireMessages } } }} */ (
    /** @type {unknown} */ (globalThis)
  ).webkit;
  const gestionnaire = webkit?.messageHandlers?.velmorMesure;
  if (!gestionnaire) return;
  let signale = false;
  const signaler = () => {
    if (signale) return;
    signale = true;
    gestionnaire.postMessage('premier-affichage');
  };
  // First contentful paint as the engine reports it; an engine without paint timing falls back to the
  // frame after the first one drawn once the document is parsed.
  if (PerformanceObserver.supportedEntryTypes.includes('paint')) {
    new PerformanceObserver((liste) => {
      if (liste.getEntries().some((e) => e.name === 'first-contentful-paint')) signaler();
    }).observe({ type: 'paint', buffered: true });
  } else {
    document.addEventListener('DOMContentLoaded', () => {
      requestAnimationFrame(() => requestAnimationFrame(signaler));
    });
  }
})();
