import { describe, expect, it } from 'vitest';
import { jourApresTouche, jourInitial, semainesMois, type JourCalendrier } from './calendrier';

/** "JJ/MM/AAAA" as a calendar day, and back, so that the cases read as dates. */
function jour(texte: string): JourCalendrier {
  const [j, m, a] = texte.split('/').map(Number);
  return { annee: a, mois: m, jour: j };
}
const texte = ({ annee, mois, jour: j }: JourCalendrier) => `${String(j).padStart(2, '0')}/${String(mois).padStart(2, '0')}/${annee}`;

describe('calendar keyboard', () => {
  it.each([
    // from, key, Shift, to
    ['30/11/2026', 'ArrowRight', false, '01/12/2026'],
    ['01/11/2026', 'ArrowLeft', false, '31/10/2026'],
    ['28/11/2026', 'ArrowDown', false, '05/12/2026'],
    ['03/03/2028', 'ArrowUp', false, '25/02/2028'],
    ['31/12/2026', 'ArrowRight', false, '01/01/2027'],
    ['31/01/2027', 'PageDown', false, '28/02/2027'],
    ['31/03/2028', 'PageUp', false, '29/02/2028'],
    ['15/01/2027', 'PageUp', false, '15/12/2026'],
    ['29/02/2028', 'PageDown', true, '28/02/2029'],
    ['20/11/2026', 'PageUp', true, '20/11/2025'],
    ['01/11/2026', 'Home', false, '26/10/2026'], // a Sunday: its week started in October
    ['02/11/2026', 'End', false, '08/11/2026'], // a Monday
    ['08/11/2026', 'End', false, '08/11/2026'],
    ['01/01/1920', 'ArrowLeft', false, '01/01/1920'], // the first year offered
    ['15/06/1920', 'PageUp', true, '15/06/1920'],
    ['31/12/2050', 'ArrowRight', false, '31/12/2050'], // the last one
    ['20/12/2050', 'PageDown', false, '20/12/2050'],
  ])('%s, %s (Shift %s) → %s', (depart, touche, majuscule, arrivee) => {
    expect(texte(jourApresTouche(jour(depart), touche, majuscule)!)).toBe(arrivee);
  });

  it.each(['Enter', ' ', 'Tab', 'Escape', 'a'])('leaves %j to the button and the panel', (touche) => {
    expect(jourApresTouche(jour('20/11/2026'), touche, false)).toBeNull();
  });

  it.each([
    // value, valid, today → day the calendar opens on
    ['15/06/1990', true, '20/11/2026', '15/06/1990'],
    ['31/02/2026', false, '20/11/2026', '20/11/2026'],
    ['', false, '31/01/2026', '31/01/2026'],
    ['10/03/1905', true, '20/11/2026', '10/03/1920'], // a valid date before the years offered
  ])('opens %j (valid %s, today %s) on %s', (valeur, valide, aujourdhui, attendu) => {
    const { annee, mois, jour: j } = jour(aujourdhui);
    expect(texte(jourInitial(valeur, new Date(annee, mois - 1, j), valide))).toBe(attendu);
  });

  it('cuts a month into full weeks starting on Monday', () => {
    // November 2026 starts on a Sunday and ends on a Monday: six rows.
    const semaines = semainesMois({ annee: 2026, mois: 11 });
    expect(semaines.map((semaine) => semaine.length)).toEqual([7, 7, 7, 7, 7, 7]);
    expect([semaines[0][6], semaines[5][0], semaines[5][1]]).toEqual([1, 30, null]);
  });
});
