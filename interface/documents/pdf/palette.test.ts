import { readdirSync, readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { describe, expect, it } from 'vitest';
import { PALETTE_DOCUMENT } from './palette';

// The style sheets get the palette's colours from custom properties declared once, in styles/base.css. These
// tests hold that copy to the palette, make sure every property a sheet reads exists, and find any copy of a
// colour the sheets take from the palette written as a number again, in a sheet or in a script.

const INTERFACE = resolve(import.meta.dirname, '../..');
const fichiers = readdirSync(INTERFACE, { recursive: true, encoding: 'utf8' })
  .filter((chemin) => /\.(css|tsx?)$/.test(chemin) && !/\.test(-utils)?\.tsx?$|\.d\.ts$/.test(chemin))
  .map((chemin) => ({ chemin, texte: readFileSync(resolve(INTERFACE, chemin), 'utf8') }));
const feuilles = fichiers.filter(({ chemin }) => chemin.endsWith('.css'));
const base = readFileSync(resolve(INTERFACE, 'styles/base.css'), 'utf8');

type NomCouleur = keyof typeof PALETTE_DOCUMENT;

/** "#1D3F91" → "29, 63, 145", the channels rgba() takes. */
const canaux = (hex: string) => [1, 3, 5].map((debut) => parseInt(hex.slice(debut, debut + 2), 16)).join(', ');

/** What base.css must declare for each palette colour: "texteGris" → --velmor-doc-texte-gris and --velmor-doc-texte-gris-rvb. */
const attendues = new Map(
  (Object.entries(PALETTE_DOCUMENT) as [NomCouleur, string][]).flatMap(([nom, hex]) => {
    const propriete = '--velmor-doc-' + nom.replace(/[A-Z]/g, (lettre) => '-' + lettre.toLowerCase());
    return [
      [propriete, { nom, valeur: hex.toLowerCase() }],
      [propriete + '-rvb', { nom, valeur: canaux(hex) }],
    ] as const;
  }),
);

const declarees = new Map([...base.matchAll(/(--velmor-doc-[\w-]+)\s*:\s*([^;]+);/g)].map(([, propriete, valeur]) => [propriete, valeur.trim()]));

describe('the document palette in the style sheets', () => {
  it('declares the navy and the gold, and every declaration as the palette says', () => {
    expect([...declarees.keys()]).toEqual(expect.arrayContaining(['--velmor-doc-marine', '--velmor-doc-marine-rvb', '--velmor-doc-or', '--velmor-doc-or-rvb']));
    for (const [propriete, valeur] of declarees) expect([propriete, valeur]).toEqual([propriete, attendues.get(propriete)?.valeur]);
  });

  it('declares every palette property a sheet reads', () => {
    const lues = feuilles.flatMap(({ chemin, texte }) => [...texte.matchAll(/var\((--velmor-doc-[\w-]+)/g)].map(([, propriete]) => ({ chemin, propriete })));
    expect(lues.length).toBeGreaterThan(20);
    expect(lues.filter(({ propriete }) => !declarees.has(propriete))).toEqual([]);
  });

  it('writes the colours the sheets take from the palette nowhere else, as hex or as rgb channels', () => {
    const noms = new Set([...declarees.keys()].map((propriete) => attendues.get(propriete)?.nom).filter((nom) => nom !== undefined));
    const copies = [...noms].flatMap((nom) => {
      const hex = PALETTE_DOCUMENT[nom];
      const motif = new RegExp(`${hex}\\b|\\b${canaux(hex).replace(/, /g, '[\\s,]+')}\\b`, 'i');
      return fichiers
        .filter(({ chemin }) => chemin !== 'documents/pdf/palette.ts')
        .flatMap(({ chemin, texte }) =>
          texte
            .split('\n')
            .filter((ligne) => motif.test(ligne) && !(chemin === 'styles/base.css' && /^\s*--velmor-doc-/.test(ligne)))
            .map((ligne) => `${chemin}: ${ligne.trim()}`),
        );
    });
    expect(copies).toEqual([]);
  });
});
