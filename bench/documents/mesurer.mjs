// Documents benchmark and samples. Loads the interface's own document code in Node (through Vite's module
// loader, so the TypeScript runs as it is), renders with the real pdfmake and Roboto, and:
//   - writes one sample of each document kind (record sheet, list statement, blank form) in both
//     orientations, from the example records, into the folder given (default build/echantillons-documents/);
//   - prints the time of the first document (engine and fonts loaded) against the second;
//   - prints the time from 1,000 records to the PDF bytes of a landscape list statement (goal ≤ 3 s);
//   - prints the size of the start-up chunk of dist/ when a build is there (npx vite build).
// Figures only, no pass or fail. Usage: node bench/documents/mesurer.mjs [DOSSIER] [NOMBRE]

import { existsSync, mkdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { loadavg } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { createServer } from 'vite';

const racine = resolve(fileURLToPath(new URL('../..', import.meta.url)));
const dossier = resolve(process.argv[2] ?? join(racine, 'build/echantillons-documents'));
const NOMBRE = Number(process.argv[3] ?? 1000);

const serveur = await createServer({ root: racine, configFile: false, logLevel: 'error', server: { middlewareMode: true, hmr: false }, appType: 'custom' });
const charger = (chemin) => serveur.ssrLoadModule(join(racine, chemin));
const ms = (debut) => `${(performance.now() - debut).toFixed(0)} ms`;

// The machines are shared: the load tells how far the figures are from an idle machine's.
console.log(
  `Charge de la machine (1, 5, 15 min) : ${loadavg()
    .map((v) => v.toFixed(2))
    .join(', ')}`,
);

try {
  const { module1 } = await charger('interface/core/catalogue/module1.ts');
  const { contexteDeTest, fichesExemples, fichesNombreuses } = await charger('interface/documents/pdf/fichesDeTest.ts');
  const pdf = await charger('interface/documents/pdf/index.ts');
  const contexte = contexteDeTest(module1);
  const fiches = fichesExemples(module1);
  const demandes = {
    fiche: (o) => pdf.construireDemandeDocument(contexte, [fiches[0]], module1.objetCentral, o, 'fiche'),
    liste: (o) => pdf.construireDemandeDocument(contexte, fiches, 'État — ' + module1.nom, o, 'liste'),
    vierge: (o) => pdf.demandeFicheVierge(module1, contexte.structure, o),
  };

  let debut = performance.now();
  await pdf.rendrePdfBase64(pdf.definitionPdfTableau(demandes.fiche('portrait')));
  console.log(`Premier document (chargement du moteur et des polices compris) : ${ms(debut)}`);
  debut = performance.now();
  await pdf.rendrePdfBase64(pdf.definitionPdfTableau(demandes.fiche('portrait')));
  console.log(`Deuxième document (même fiche, moteur déjà chargé) : ${ms(debut)}`);

  mkdirSync(dossier, { recursive: true });
  for (const [type, construire] of Object.entries(demandes)) {
    for (const orientation of ['portrait', 'landscape']) {
      const fichier = join(dossier, `${type}-${module1.id}-${orientation}.pdf`);
      writeFileSync(fichier, Buffer.from(await pdf.rendrePdfBase64(pdf.definitionPdfTableau(construire(orientation))), 'base64'));
    }
  }
  console.log(`Échantillons (fiche, liste, vierge × portrait, paysage) écrits dans ${dossier}`);

  const nombreuses = fichesNombreuses(module1, NOMBRE);
  const durees = [];
  let octets = 0;
  for (let essai = 0; essai < 3; essai++) {
    debut = performance.now();
    const demande = pdf.construireDemandeDocument(contexte, nombreuses, 'État — ' + module1.nom, 'landscape', 'liste');
    const base64 = await pdf.rendrePdfBase64(pdf.definitionPdfTableau(demande));
    durees.push(performance.now() - debut);
    octets = Buffer.byteLength(base64, 'base64');
  }
  durees.sort((a, b) => a - b);
  console.log(
    `État de ${NOMBRE} fiches en paysage, des fiches aux octets du PDF : médiane ${durees[1].toFixed(0)} ms ` +
      `(min ${durees[0].toFixed(0)}, max ${durees[2].toFixed(0)}) — ${(octets / 1024).toFixed(0)} Kio ; objectif ≤ 3000 ms`,
  );

  const index = join(racine, 'dist/index.html');
  if (existsSync(index)) {
    const entree = /<script type="module"[^>]*src="\/([^"]+)"/.exec(readFileSync(index, 'utf8'))?.[1];
    if (entree) console.log(`Bundle de démarrage (dist/${entree}) : ${statSync(join(racine, 'dist', entree)).size} octets`);
  } else {
    console.log('Pas de dist/ : lancez « npx vite build » pour la taille du bundle de démarrage.');
  }
} finally {
  await serveur.close();
}
