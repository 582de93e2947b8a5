import { describe, expect, it } from 'vitest';
import { validerDateFr } from '../../core/valeurs/dates';
import { jourDeDate, joursDansMois } from './mois';

describe('reading stored dates as day numbers', () => {
  it.each([
    '01/11/2026',
    ' 30/11/2026 ',
    '29/02/2024',
    '31/12/2100',
    '01/01/1900',
    '31/04/2026',
    '29/02/2026',
    '29/02/1900',
    '00/05/2026',
    '32/01/2026',
    '01/13/2026',
    '01/01/1899',
    '2026-11-01',
    '1/11/2026',
    '',
    'texte',
  ])('%j is read exactly when the form accepts it', (texte) => {
    const validation = validerDateFr(texte);
    expect(jourDeDate(texte)).toBe(validation.valide ? Date.parse(validation.iso + 'T00:00:00Z') / 86_400_000 : null);
  });

  it.each([
    ['a period inside the month', '10/11/2026', '12/11/2026', 3],
    ['a period across the start', '25/10/2026', '03/11/2026', 3],
    ['a period across the end', '27/11/2026', '06/12/2026', 4],
    ['a period around the month', '01/10/2026', '31/12/2026', 30],
    ['a period ending the day before', '01/10/2026', '31/10/2026', 0],
    ['a period starting the day after', '01/12/2026', '05/12/2026', 0],
  ])('%s: %s to %s has %i days in November 2026', (_cas, debut, fin, jours) => {
    expect(joursDansMois(jourDeDate(debut)!, jourDeDate(fin)!, { annee: 2026, mois: 11 })).toBe(jours);
  });
});
