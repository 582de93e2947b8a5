// The scripts the documents benchmark runs in the page, the same in the desktop window (WebDriver's
// "execute async": a function body whose last argument is the callback) and in Chromium (through
// `executerDansPage`). Each starts from a click as the user makes it and stops at the start of the second
// frame after the awaited change, that is once the frame holding it has been painted.

/** Shared by the scripts: the wait for a condition after a change of the page, then two frames. */
const ATTENDRE = `
  const par = (id) => document.querySelector('[data-testid="' + id + '"]');
  const quand = (condition) => new Promise((fin) => {
    const verifier = () => {
      if (!condition()) return false;
      observateur.disconnect();
      const dansLeDom = performance.now();
      requestAnimationFrame(() => requestAnimationFrame(() => fin({ dansLeDom, peint: performance.now() })));
      return true;
    };
    const observateur = new MutationObserver(verifier);
    observateur.observe(document.body, { childList: true, subtree: true, characterData: true });
    verifier();
  });
  // The files the page fetched since the click (the lazy chunks), with their end relative to it.
  const chargements = (depart) => performance.getEntriesByType('resource')
    .filter((e) => e.startTime >= depart - 1)
    .map((e) => ({ nom: e.name.split('/').pop().split('?')[0], finMs: Math.round(e.responseEnd - depart) }));
  // The longest pause of the page's event loop: how long the window could not react meanwhile.
  const surveillerPauses = () => {
    let dernier = performance.now(), pauseMax = 0, actif = true;
    const battement = () => {
      const maintenant = performance.now();
      pauseMax = Math.max(pauseMax, maintenant - dernier);
      dernier = maintenant;
      if (actif) setTimeout(battement, 4);
    };
    setTimeout(battement, 4);
    return () => { actif = false; return pauseMax; };
  };
  const fini = arguments[arguments.length - 1];
`;

/** Click on the list's "Aperçu" → the viewer's first sheet drawn with its rows. */
export const MESURER_APERCU = `${ATTENDRE}
  const pauses = surveillerPauses();
  const depart = performance.now();
  par('apercu-module1').click();
  quand(() => document.querySelector('[data-testid="apercu-feuille-a4"] tbody tr')).then(({ dansLeDom, peint }) => fini({
    ms: peint - depart,
    dansLeDomMs: dansLeDom - depart,
    pauseMaxMs: pauses(),
    lignes: document.querySelectorAll('[data-testid="apercu-feuille-a4"] tbody tr').length,
    pages: par('doc-page-ind')?.textContent ?? '',
    chargements: chargements(depart),
  }));
`;

/** Closes the viewer; ends once it is gone. */
export const FERMER_APERCU = `${ATTENDRE}
  par('fermer-apercu').click();
  quand(() => !par('visualiseur-a4-interne')).then(() => fini(true));
`;

/**
 * Click on the viewer's "Enregistrer PDF" → the banner's message of the saved (or downloaded) file
 * drawn. The banner is emptied first, so that only the new message counts.
 */
export const MESURER_PDF = `${ATTENDRE}
  const texte = () => document.querySelector('[data-testid="message-info-module"] span')?.textContent ?? '';
  document.querySelector('[data-testid="message-info-module"] button')?.click();
  // The instant the PDF leaves the page (handed to the host, or made a download) splits the rendering
  // from the saving; the wrappers are removed at the end.
  let remis = null, enregistre = null;
  const hote = window.velmorHote;
  const invoquer = hote?.invoquer;
  const creerAdresse = URL.createObjectURL;
  try {
    if (hote) hote.invoquer = function (commande, args) {
      const fichier = commande === 'enregistrer_fichier_local';
      if (fichier) remis = performance.now();
      return invoquer.call(this, commande, args).finally(() => { if (fichier) enregistre = performance.now(); });
    };
  } catch { /* a bridge that cannot be wrapped: no split */ }
  URL.createObjectURL = (objet) => { remis = performance.now(); return creerAdresse(objet); };
  const retirer = () => { URL.createObjectURL = creerAdresse; try { if (hote) hote.invoquer = invoquer; } catch { /* idem */ } };
  quand(() => texte() === '').then(() => {
    const pauses = surveillerPauses();
    const depart = performance.now();
    par('apercu-telecharger-pdf').click();
    return quand(() => /^(Fichier|Erreur|Échec)/.test(texte())).then(({ peint }) => {
      retirer();
      fini({
        ms: peint - depart,
        remisMs: remis === null ? null : remis - depart,
        enregistreMs: enregistre === null ? null : enregistre - depart,
        pauseMaxMs: pauses(),
        message: texte(),
        chargements: chargements(depart),
      });
    });
  });
`;

/**
 * Hands `texte` to the module's "Importer CSV" as a chosen file (`nom`), as the file dialog would. The
 * caller then waits for the import's final message.
 */
export const CHOISIR_CSV = `
  const [texte, nom] = arguments;
  const champ = document.querySelector('[data-testid="csv-import-module1"]');
  const transfert = new DataTransfer();
  transfert.items.add(new File([texte], nom, { type: 'text/csv' }));
  champ.files = transfert.files;
  champ.dispatchEvent(new Event('change', { bubbles: true }));
`;

/** The banner's text, empty when there is none. */
export const TEXTE_MESSAGE = `return document.querySelector('[data-testid="message-info-module"] span')?.textContent ?? '';`;

/**
 * Desktop window only: the host's bridge saving `octets` bytes (random, as Base64) under the Documents
 * folder, timed alone: what the bridge and the host's write add to a PDF of that size.
 */
export const ENREGISTRER_SEUL = `
  const [octets, nomFichier] = arguments;
  const fini = arguments[arguments.length - 1];
  const brut = new Uint8Array(octets).map(() => Math.floor(Math.random() * 256));
  let binaire = '';
  for (let i = 0; i < brut.length; i += 8192) binaire += String.fromCharCode(...brut.subarray(i, i + 8192));
  const contenuBase64 = btoa(binaire);
  const depart = performance.now();
  window.velmorHote.invoquer('enregistrer_fichier_local', { dossierApp: 'VELMOR Studio CM Pro', nomFichier, contenuBase64, ouvrirApres: false })
    .then(() => fini({ ms: performance.now() - depart }), (erreur) => fini({ ms: NaN, erreur: String(erreur) }));
`;
