#!/usr/bin/env node
// Writes the interface's icons, icones/<name>.svg, from the lucide-static icon set. The interface names
// icons by role (French names); this table says which drawing of the set each role uses. icones/ is
// generated: every build rewrites it and removes any icon that is no longer in the table.
import { createRequire } from 'node:module';
import { existsSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

/** Role name used by the interface → lucide icon name. */
export const correspondanceIcones = Object.freeze({
  accueil: 'house',
  aide: 'circle-question-mark',
  ajouter: 'plus',
  alerte: 'triangle-alert',
  annuler: 'undo-2',
  apercu: 'eye',
  archive: 'archive',
  balance: 'scale',
  banque: 'landmark',
  billet: 'banknote',
  'bouton-plus': 'circle-plus',
  cadenas: 'lock',
  calendrier: 'calendar-days',
  camion: 'truck',
  carte: 'credit-card',
  categorie: 'tag',
  certificat: 'award',
  check: 'check',
  'chevron-bas': 'chevron-down',
  'chevron-droite': 'chevron-right',
  'chevron-gauche': 'chevron-left',
  cle: 'key-round',
  client: 'user',
  cloche: 'bell',
  'code-qr': 'qr-code',
  colis: 'package',
  compte: 'circle-user',
  copier: 'copy',
  corbeille: 'trash-2',
  crayon: 'pencil',
  dashboard: 'layout-dashboard',
  deconnexion: 'log-out',
  diplome: 'graduation-cap',
  document: 'file-text',
  dossier: 'folder',
  entrepot: 'warehouse',
  equipe: 'users',
  exporter: 'download',
  facture: 'receipt-text',
  fermer: 'x',
  filtre: 'funnel',
  formation: 'book-open',
  horloge: 'clock',
  imprimer: 'printer',
  importer: 'upload',
  info: 'info',
  inventaire: 'clipboard-list',
  journal: 'scroll-text',
  liste: 'list',
  menu: 'menu',
  'mode-clair': 'sun',
  'mode-sombre': 'moon',
  paiement: 'wallet',
  parametres: 'settings',
  partage: 'share-2',
  recherche: 'search',
});

/** Every icon name the interface may ask for, in table order. */
export const nomsIcones = Object.freeze(Object.keys(correspondanceIcones));

const racineProjet = join(dirname(fileURLToPath(import.meta.url)), '..');

/** The folder of lucide-static's SVG files, or null when the package is not installed. */
function dossierLucide() {
  try {
    const require = createRequire(join(racineProjet, 'package.json'));
    return join(dirname(require.resolve('lucide-static/package.json')), 'icons');
  } catch {
    return null;
  }
}

/**
 * Keeps the drawing and the licence line, drops lucide's class names and the indentation: the files are
 * loaded as images and compiled into the executable, so every byte counts a little.
 */
export function compacterSvg(svg) {
  return (
    svg
      .replace(/\s+class="[^"]*"/g, '')
      .replace(/>\s+</g, '><')
      .replace(/\s*\n\s*/g, ' ')
      .replace(/\s+(\/?)>/g, '$1>')
      .replace(/<svg\s+/, '<svg ')
      .trim() + '\n'
  );
}

/**
 * Writes every icon of the table into `dossierSortie` and removes stale ones. Returns the list of
 * problems; nothing is written when there is one.
 */
export function preparerIcones(dossierSortie = join(racineProjet, 'icones')) {
  const source = dossierLucide();
  if (!source || !existsSync(source)) {
    return ["Le paquet npm lucide-static est introuvable : lancez « npm ci » d'abord."];
  }
  const problemes = [];
  const contenus = new Map();
  for (const [nom, nomLucide] of Object.entries(correspondanceIcones)) {
    const fichier = join(source, nomLucide + '.svg');
    if (!existsSync(fichier)) {
      problemes.push(`Icône « ${nom} » : le dessin lucide « ${nomLucide} » n'existe pas (${fichier}).`);
      continue;
    }
    contenus.set(nom, compacterSvg(readFileSync(fichier, 'utf8')));
  }
  if (problemes.length > 0) return problemes;

  mkdirSync(dossierSortie, { recursive: true });
  for (const existant of readdirSync(dossierSortie)) {
    if (!contenus.has(existant.replace(/\.svg$/, ''))) rmSync(join(dossierSortie, existant), { recursive: true });
  }
  for (const [nom, svg] of contenus) writeFileSync(join(dossierSortie, nom + '.svg'), svg);
  return [];
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
  const problemes = preparerIcones();
  if (problemes.length > 0) {
    for (const probleme of problemes) console.error(probleme);
    console.error('Préparation des icônes interrompue : corrigez la table de scripts/preparer-icones.mjs.');
    process.exit(1);
  }
  console.log(`${nomsIcones.length} icônes écrites dans icones/.`);
}
