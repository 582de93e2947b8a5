// Installed only under the test option --impression-vers-pdf. A page driven by WebKitWebDriver is
// "controlled by automation", and WebKit then ignores print() altogether (no "print" signal reaches the
// host), since no test could answer a print dialog. Under the test option the print requests of the page
// and of its frames are therefore sent to the host as a message, which it handles as it handles the
// signal: a test can read what a user would have printed.
(() => {
  const demander = () => window.webkit.messageHandlers.velmorImpression.postMessage('');
  window.print = demander;
  const armer = (cadre) => {
    try {
      if (cadre.contentWindow) cadre.contentWindow.print = demander;
    } catch {
      // a frame of another origin keeps its own print
    }
  };
  new MutationObserver((changements) => {
    for (const changement of changements) {
      for (const noeud of changement.addedNodes) {
        if (noeud instanceof HTMLIFrameElement) armer(noeud);
      }
    }
  }).observe(document, { childList: true, subtree: true });
})();
