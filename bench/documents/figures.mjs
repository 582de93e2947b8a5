// Prints the documents benchmark's figures: medians over the runs, each beside the goal it answers.

const mediane = (valeurs) => {
  const v = [...valeurs].sort((a, b) => a - b);
  return v.length % 2 ? v[(v.length - 1) / 2] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2;
};
const ms = (v) => `${Math.round(v)} ms`;
const liste = (v) => v.map((x) => Math.round(x)).join(' ');

/** The engine's files (pdfmake and its fonts) among the files a measure saw fetched. */
const fichiersMoteur = (mesure) => mesure.chargements.filter((c) => /pdfmake|vfs_fonts|moteurPdf\.worker/.test(c.nom));

function ligne(libelle, mesures, objectif) {
  const duree = mesures.map((m) => m.ms);
  const pause = mesures.map((m) => m.pauseMaxMs);
  console.log(`  ${libelle} : médiane ${ms(mediane(duree))} (mesures : ${liste(duree)}) ; objectif ${objectif}`);
  console.log(`      pause la plus longue de la page pendant ce temps : médiane ${ms(mediane(pause))}`);
  const remis = mesures.map((m) => m.remisMs).filter((v) => typeof v === 'number');
  const enregistre = mesures.map((m) => m.enregistreMs).filter((v) => typeof v === 'number');
  if (remis.length === mesures.length) {
    const ecrit = enregistre.length === mesures.length ? ` ; → fichier écrit par l'hôte : médiane ${ms(mediane(enregistre))}` : '';
    console.log(`      dont clic → PDF rendu et remis (à l'hôte ou au téléchargement) : médiane ${ms(mediane(remis))}${ecrit}`);
  }
}

/**
 * What a measure fetched, with the instant each file arrived (from the last run, which is like the
 * others). The desktop window's page comes from the host's own scheme, which the page's resource timing
 * does not list: there, nothing is seen, not even the viewer's chunk on the first preview.
 */
function chargements(mesure, observable) {
  if (!observable) return 'chargements non observables dans cette page';
  if (mesure.chargements.length === 0) return 'aucun fichier chargé';
  return 'fichiers chargés : ' + mesure.chargements.map((c) => `${c.nom} (reçu à ${c.finMs} ms)`).join(', ');
}

/** `runs`: one { apercu1, apercu2, pdf1, pdf2 } per start of the page. */
export function imprimerFigures(titre, runs) {
  const de = (cle) => runs.map((r) => r[cle]);
  const dernier = runs.at(-1);
  // The first preview always fetches the viewer's chunk: if it is not seen, no fetch is.
  const observable = runs.every((r) => r.apercu1.chargements.length > 0);
  console.log(`${titre} — médianes de ${runs.length} démarrage(s)`);
  ligne("Clic « Aperçu » → première page de l'état dessinée, premier aperçu de la fenêtre", de('apercu1'), '≤ 500 ms');
  console.log(
    `      dont feuille dans le DOM : médiane ${ms(mediane(de('apercu1').map((m) => m.dansLeDomMs)))} ; ${dernier.apercu1.lignes} lignes sur la feuille, ` +
      `« ${dernier.apercu1.pages} » ; ${chargements(dernier.apercu1, observable)}`,
  );
  ligne('Clic « Aperçu » → première page dessinée, deuxième aperçu', de('apercu2'), '≤ 500 ms');
  console.log(`      dont feuille dans le DOM : médiane ${ms(mediane(de('apercu2').map((m) => m.dansLeDomMs)))} ; ${chargements(dernier.apercu2, observable)}`);
  ligne('Clic « Enregistrer PDF » → message du fichier enregistré, premier document (moteur + polices chargés)', de('pdf1'), '≤ 3000 ms');
  console.log(`      ${chargements(dernier.pdf1, observable)}`);
  console.log(`      message : « ${dernier.pdf1.message} »`);
  ligne('Clic « Enregistrer PDF » → message du fichier enregistré, deuxième document', de('pdf2'), '≤ 3000 ms, sans recharger le moteur');
  if (observable) {
    const recharges = runs.filter((r) => fichiersMoteur(r.pdf2).length > 0).length;
    console.log(`      moteur rechargé au deuxième document : ${recharges} fois sur ${runs.length} ; ${chargements(dernier.pdf2, observable)}`);
  } else {
    console.log('      moteur rechargé ou non : non observable ici (voir le même chiffre dans Chromium)');
  }
}
