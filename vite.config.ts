import { existsSync, readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join, relative, resolve, sep } from 'node:path';
import { defineConfig, type Plugin } from 'vite';
import { nomsIcones } from './scripts/preparer-icones.mjs';

// The built interface goes to dist/, from which the native host makes its asset table and the LAN server
// serves collaborators. Every path is absolute from "/" because the host answers any unknown path (for
// instance /rejoindre-equipe) with index.html, whose references must still resolve.

const racine = resolve(import.meta.dirname);

/** Files the host's asset table must hold besides the bundle, with their paths in dist/. */
const fichiersRacineAttendus = [
  'index.html',
  'favicon.svg',
  'favicon.ico',
  'favicon-16x16.png',
  'favicon-32x32.png',
  'icon-192.png',
  'icon-256.png',
  'icon-512.png',
  'medias/logos/logo-studio-cm-512.png',
  'medias/logos/logo-studio-cm-hdr.svg',
  'medias/logos/favicon.svg',
];

/** The build report: the list of built files with their sizes. The interface never reads it. */
const RAPPORT = 'rapport-construction.json';

function fichiersSous(dossier: string): string[] {
  return readdirSync(dossier, { recursive: true, encoding: 'utf8' })
    .filter((chemin) => statSync(join(dossier, chemin)).isFile())
    .map((chemin) => chemin.split(sep).join('/'))
    .sort();
}

/**
 * Puts the icons of the table (icones/, written by scripts/preparer-icones.mjs) and the logos (medias/)
 * into the build under the same paths, checks that every file the host expects is there, and writes the
 * build report. The dev server serves both folders from the project root as they are.
 */
function ressourcesVelmor(): Plugin {
  let sortie = '';
  return {
    name: 'velmor-ressources',
    apply: 'build',
    configResolved(config) {
      sortie = resolve(config.root, config.build.outDir);
    },
    generateBundle() {
      for (const nom of nomsIcones) {
        const fichier = join(racine, 'icones', nom + '.svg');
        if (!existsSync(fichier)) {
          this.error(`Icône manquante : icones/${nom}.svg — lancez « node scripts/preparer-icones.mjs » (ou « npm run build »).`);
        }
        this.emitFile({ type: 'asset', fileName: `icones/${nom}.svg`, source: readFileSync(fichier) });
      }
      const medias = join(racine, 'medias');
      for (const chemin of existsSync(medias) ? fichiersSous(medias) : []) {
        this.emitFile({ type: 'asset', fileName: `medias/${chemin}`, source: readFileSync(join(medias, chemin)) });
      }
    },
    writeBundle() {
      const fichiers = fichiersSous(sortie).filter((chemin) => chemin !== RAPPORT);
      const manquants = fichiersRacineAttendus.filter((chemin) => !fichiers.includes(chemin));
      if (manquants.length > 0) {
        this.error(
          `Fichiers absents de dist/ : ${manquants.join(', ')} — les logos et favicons viennent de ` +
            '« node scripts/dessiner-logos.mjs » (public/ et medias/logos/).',
        );
      }
      const liste = fichiers.map((chemin) => ({ chemin: '/' + chemin, octets: statSync(join(sortie, chemin)).size }));
      const rapport = {
        produit: 'VELMOR Studio CM Pro',
        fichiers: liste,
        total_octets: liste.reduce((somme, fichier) => somme + fichier.octets, 0),
      };
      writeFileSync(join(sortie, RAPPORT), JSON.stringify(rapport, null, 2) + '\n');
      this.info(`${liste.length} fichiers, ${rapport.total_octets} octets dans ${relative(racine, sortie)}/`);
    },
  };
}

export default defineConfig({
  root: racine,
  base: '/',
  publicDir: 'public',
  // React's automatic JSX runtime (react/jsx-runtime), as tsconfig.json's "react-jsx" says.
  oxc: { jsx: { runtime: 'automatic', importSource: 'react' } },
  plugins: [ressourcesVelmor()],
  build: {
    outDir: 'dist',
    emptyOutDir: true,
    sourcemap: false,
    reportCompressedSize: false,
  },
  server: { host: '127.0.0.1' },
  preview: { host: '127.0.0.1' },
});
