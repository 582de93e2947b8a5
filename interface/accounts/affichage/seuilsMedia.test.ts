import { readdirSync, readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { describe, expect, it } from 'vitest';
import {
  conditionLargeur,
  HAUTEUR_PAYSAGE_TELEPHONE,
  LARGEUR_BUREAU,
  LARGEUR_FORMULAIRE_LARGE,
  LARGEUR_PAYSAGE_TELEPHONE,
  LARGEUR_PETITE,
  LARGEUR_TELEPHONE,
  LARGEUR_TRES_PETITE,
} from './constantes';
import { REQUETE_TELEPHONE } from './disposition';

// A media condition cannot read a custom property: every style sheet writes its thresholds as numbers, and
// these tests hold each of them to the layout constants the scripts use.

const INTERFACE = resolve(import.meta.dirname, '../..');
const feuilles = readdirSync(INTERFACE, { recursive: true, encoding: 'utf8' })
  .filter((chemin) => chemin.endsWith('.css'))
  .map((chemin) => ({ chemin, texte: readFileSync(resolve(INTERFACE, chemin), 'utf8') }));

/** Every "@media …" prelude of every sheet, with the sheet's path. */
const requetes = feuilles.flatMap(({ chemin, texte }) =>
  [...texte.matchAll(/@media\s+([^{]+)\{/g)].map(([, prelude]) => ({ chemin, requete: prelude.trim() })),
);

const SEUILS = [LARGEUR_TRES_PETITE, LARGEUR_PETITE, LARGEUR_TELEPHONE, LARGEUR_FORMULAIRE_LARGE, LARGEUR_BUREAU];
const CONDITIONS_PERMISES = new Set([
  ...SEUILS.flatMap((seuil) => [conditionLargeur(seuil, 'des'), conditionLargeur(seuil, 'sous')]),
  `(max-width: ${LARGEUR_PAYSAGE_TELEPHONE}px)`,
  `(max-height: ${HAUTEUR_PAYSAGE_TELEPHONE}px)`,
]);

describe('media thresholds of the style sheets', () => {
  it('reads the sheets it checks, phone rules among them', () => {
    expect(feuilles.map(({ chemin }) => chemin)).toContain('styles/base.css');
    expect(requetes.filter(({ requete }) => requete === conditionLargeur(LARGEUR_TELEPHONE, 'sous')).length).toBeGreaterThan(10);
  });

  it.each([
    [LARGEUR_TELEPHONE, 'des', '(min-width: 640px)'],
    [LARGEUR_TELEPHONE, 'sous', '(max-width: 639.98px)'],
    [LARGEUR_TRES_PETITE, 'sous', '(max-width: 359.98px)'],
    [LARGEUR_BUREAU, 'sous', '(max-width: 1023.98px)'],
  ] as const)('writes the threshold %i %s as %s', (seuil, cote, attendue) => {
    expect(conditionLargeur(seuil, cote)).toBe(attendue);
  });

  it('uses only the layout thresholds, below one written 0.02 px under it', () => {
    const ecarts = requetes.flatMap(({ chemin, requete }) =>
      [...requete.matchAll(/\((?:min|max)-(?:width|height)\s*:[^)]*\)/g)]
        .map(([condition]) => condition)
        .filter((condition) => !CONDITIONS_PERMISES.has(condition))
        .map((condition) => `${chemin}: ${condition}`),
    );
    expect(ecarts).toEqual([]);
  });

  it('writes the phone query of the scripts whenever a sheet combines the width with a phone held in landscape', () => {
    const combinees = requetes.filter(({ requete }) => requete.includes(',') && requete.includes('(pointer: coarse)'));
    expect(combinees.length).toBeGreaterThan(0);
    for (const { requete } of combinees) expect(requete).toBe(REQUETE_TELEPHONE);
  });
});
