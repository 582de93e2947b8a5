import { describe, expect, it } from 'vitest';
import { dateDuJour, isoVersDateFr, masquerDateSaisie, MESSAGES_DATE, validerDateFr, validerDateSaisie } from './dates';

describe('validerDateFr', () => {
  it.each([
    ['20/11/2026', '2026-11-20'],
    [' 20/11/2026 ', '2026-11-20'],
    ['29/02/2024', '2024-02-29'],
    ['29/02/2000', '2000-02-29'],
    ['31/12/2100', '2100-12-31'],
    ['01/01/1900', '1900-01-01'],
  ])('%j is valid with iso %s', (texte, iso) => {
    expect(validerDateFr(texte)).toEqual({ valide: true, iso });
  });

  it.each([
    ['20-11-2026', MESSAGES_DATE.format],
    ['2/11/2026', MESSAGES_DATE.format],
    ['', MESSAGES_DATE.format],
    ['20/11/26', MESSAGES_DATE.format],
    ['01/13/2026', MESSAGES_DATE.mois],
    ['01/00/2026', MESSAGES_DATE.mois],
    ['01/01/1899', MESSAGES_DATE.annee],
    ['01/01/2101', MESSAGES_DATE.annee],
    ['31/04/2026', "La date 31/04/2026 n'existe pas dans le calendrier."],
    ['00/05/2026', "La date 00/05/2026 n'existe pas dans le calendrier."],
    ['29/02/2026', "La date 29/02/2026 n'existe pas dans le calendrier."],
    ['29/02/1900', "La date 29/02/1900 n'existe pas dans le calendrier."],
    ['32/01/2026', "La date 32/01/2026 n'existe pas dans le calendrier."],
    [' 31/06/2026', "La date 31/06/2026 n'existe pas dans le calendrier."],
  ])('%j fails with %j', (texte, erreur) => {
    expect(validerDateFr(texte)).toEqual({ valide: false, erreur });
  });
});

describe('validerDateSaisie (while typing)', () => {
  it.each([
    ['', false, { valide: true }],
    ['  ', true, { valide: false, erreur: MESSAGES_DATE.obligatoire }],
    ['3', true, { valide: true }],
    ['35', true, { valide: false, erreur: MESSAGES_DATE.jour }],
    ['00', true, { valide: false, erreur: MESSAGES_DATE.jour }],
    ['12/1', true, { valide: true }],
    ['12/15', true, { valide: false, erreur: MESSAGES_DATE.mois }],
    ['12/11/20', true, { valide: true }],
    ['20/11/2026', true, { valide: true }],
    ['31/04/2026', true, { valide: false, erreur: "La date 31/04/2026 n'existe pas dans le calendrier." }],
    ['20/11/1800', true, { valide: false, erreur: MESSAGES_DATE.annee }],
  ])('%j (required %s) gives %j', (texte, obligatoire, attendu) => {
    expect(validerDateSaisie(texte, obligatoire)).toEqual(attendu);
  });
});

describe('masquerDateSaisie and isoVersDateFr', () => {
  it.each([
    ['2', '2'],
    ['20', '20'],
    ['201', '20/1'],
    ['2011', '20/11'],
    ['20112', '20/11/2'],
    ['20112026', '20/11/2026'],
    ['2011202699', '20/11/2026'],
    ['20/11/2026', '20/11/2026'],
    ['2026-11-20T10:00', '20/11/2026'],
    [' 2026-11-20 ', '20/11/2026'],
    ['ab', ''],
  ])('masque %j gives %j', (texte, attendu) => {
    expect(masquerDateSaisie(texte)).toBe(attendu);
  });

  it('converts only texts that begin with an ISO date', () => {
    expect(isoVersDateFr('2026-11-20')).toBe('20/11/2026');
    expect(isoVersDateFr('2026-11-20T08:15:30.123Z')).toBe('20/11/2026');
    expect(isoVersDateFr('20/11/2026')).toBe('20/11/2026');
  });
});

it('dateDuJour is the local calendar date, padded', () => {
  expect(dateDuJour(new Date(2026, 0, 5, 23, 59))).toBe('05/01/2026');
  expect(dateDuJour(new Date(2026, 10, 20, 0, 0))).toBe('20/11/2026');
});
