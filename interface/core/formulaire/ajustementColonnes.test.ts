import { describe, expect, it } from 'vitest';
import { colonnesAjustees, type CaseMesuree } from './ajustementColonnes';

/** A date case needs 185 px in these cases: its input in full beside the calendar button. */
const DATE = 185;
const cases = (...paires: [number, number][]): CaseMesuree[] => paires.map(([colonnes, minimumPx]) => ({ colonnes, minimumPx }));

describe('form lines at the width the grid gets', () => {
  it.each<[string, CaseMesuree[], number, number[]]>([
    ['keeps a wide row where every field has room', cases([20, 0], [20, DATE], [20, DATE], [40, 0]), 1000, [20, 20, 20, 40]],
    [
      'breaks a contract row whose dates would be cut, in field order, and lets each line fill the grid',
      cases([20, 0], [20, DATE], [20, DATE], [40, 0]),
      700,
      [27, 37, 36, 100],
    ],
    ['gives each date of a phone pair its own line when half the grid is too narrow', cases([50, DATE], [50, DATE]), 340, [100, 100]],
    ['keeps a phone pair that has room', cases([50, DATE], [50, 0]), 400, [50, 50]],
    ['gives a field wider than the grid a line alone', cases([50, DATE], [50, 0]), 150, [100, 100]],
    // Other fields are never narrowed below their share: the ones that no longer fit start a new line.
    ['moves what follows a widened date to a new line', cases([20, DATE], [50, 0], [30, 0]), 800, [32, 68, 100]],
    ['leaves the other rows as they are', cases([50, DATE], [50, DATE], [34, 0], [33, 0], [33, 0]), 300, [100, 100, 34, 33, 33]],
    ['keeps every row while the width is not known', cases([20, DATE], [80, 0]), 0, [20, 80]],
  ])('%s', (_, mesures, largeur, attendues) => {
    const colonnes = colonnesAjustees(mesures, largeur);
    expect(colonnes).toEqual(attendues);
    // Every field gets at least what its minimum needs (up to the whole line).
    colonnes.forEach((nombre, position) => {
      if (largeur > 0) expect((Math.min(100, nombre) * largeur) / 100).toBeGreaterThanOrEqual(Math.min(largeur, mesures[position].minimumPx));
    });
  });
});
