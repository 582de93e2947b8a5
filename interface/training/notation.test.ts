import { describe, expect, it } from 'vitest';
import { catalogueModules } from '../core/catalogue/catalogue';
import { badgeModule, corriger, messageEvaluation, referenceCertificat, referenceDiplome, resultatApresEvaluation, type ResultatFormation } from './notation';
import { questionsEvaluation } from './questions';

const questions = questionsEvaluation(catalogueModules[0]);
const justes = questions.map((q) => q.bonneIndex);
const fausse = (q: number) => (questions[q].bonneIndex + 1) % 3;
/** Answers with the first `n` right and the others wrong. */
const reponses = (n: number) => justes.map((juste, position) => (position < n ? juste : fausse(position)));

describe('marking', () => {
  it.each([
    [0, 0],
    [1, 4],
    [2, 8],
    [3, 12],
    [4, 16],
    [5, 20],
  ])('%i right answers give %i/20', (n, note) => {
    expect(corriger(questions, reponses(n))).toEqual({ complet: true, bonnes: n, note });
  });

  it.each([
    ['four answers', [0, 1, 1, 0, undefined]],
    ['none', []],
    ['a gap in the middle', [0, 1, undefined, 0, 1]],
  ])('refuses a quiz with %s', (_cas, choisies) => {
    expect(corriger(questions, choisies)).toEqual({ complet: false });
  });

  it.each([
    [undefined, 'À commencer', 'orange'],
    [0, 'À reprendre', 'orange'],
    [12, 'À reprendre', 'orange'],
    [13.9, 'À reprendre', 'orange'],
    [14, 'Réussi', 'vert'],
    [20, 'Réussi', 'vert'],
  ])('a best note of %s shows the badge "%s"', (note, texte, couleur) => {
    expect(badgeModule(note)).toEqual({ texte, couleur });
  });

  it.each([
    [20, 5, 'Évaluation réussie pour « Mon module » : 20/20 (5/5 bonnes réponses). Certificat officiel débloqué !'],
    [16, 4, 'Évaluation réussie pour « Mon module » : 16/20 (4/5 bonnes réponses). Certificat officiel débloqué !'],
    [12, 3, 'Note obtenue : 12/20 (3/5). Le seuil requis est de 14/20 — relisez le guide et réessayez.'],
    [0, 0, 'Note obtenue : 0/20 (0/5). Le seuil requis est de 14/20 — relisez le guide et réessayez.'],
  ])('the message of an attempt at %i/20', (note, bonnes, attendu) => {
    expect(messageEvaluation('Mon module', note, bonnes)).toBe(attendu);
  });
});

describe('title numbers', () => {
  it.each([
    [1_700_000_005_133, 'CERT-SCP-MODULE1-5133', 'DIPL-SCP-5133'],
    [1_700_000_000_042, 'CERT-SCP-MODULE1-0042', 'DIPL-SCP-0042'],
    [7, 'CERT-SCP-MODULE1-0007', 'DIPL-SCP-0007'],
  ])('at %i ms', (ms, certificat, diplome) => {
    expect(referenceCertificat('module1', ms)).toBe(certificat);
    expect(referenceDiplome(ms)).toBe(diplome);
  });
});

describe('stored result after an attempt', () => {
  const lundi = new Date(2026, 10, 16, 9, 0, 0, 42); // …0042 ms
  const mardi = new Date(2026, 10, 17, 9, 0, 0, 777);
  const mercredi = new Date(2026, 10, 18, 9, 0, 0, 555);
  const essai = (precedent: ResultatFormation | undefined, note: number, quand: Date) =>
    resultatApresEvaluation(precedent, 'Awa Mbemba', 'module3', note, quand);

  it('a first failed attempt stores the mark and a reference, without dates', () => {
    const r = essai(undefined, 12, lundi);
    expect(r).toEqual({
      id: 'Awa Mbemba::module3',
      apprenant_id: 'Awa Mbemba',
      module_id: 'module3',
      etat: 'en_cours',
      note: 12,
      reference: referenceCertificat('module3', lundi.getTime()),
    });
    expect(r.reference).toMatch(/-0042$/);
  });

  it('a later pass keeps the first reference and dates the pass on its own day', () => {
    const r = essai(essai(undefined, 12, lundi), 16, mardi);
    expect(r).toMatchObject({ etat: 'reussi', note: 16, date_reussite: '17/11/2026', date_delivrance: '17/11/2026', reference: 'CERT-SCP-MODULE3-0042' });
  });

  it('a worse retry after a pass changes nothing stored', () => {
    const reussite = essai(essai(undefined, 12, lundi), 16, mardi);
    expect(essai(reussite, 8, mercredi)).toEqual(reussite);
  });

  it('a better retry raises the note but keeps the dates of the first pass', () => {
    const reussite = essai(undefined, 16, lundi);
    expect(essai(reussite, 20, mercredi)).toEqual({ ...reussite, note: 20 });
  });

  it('a pass at 14 exactly passes', () => {
    expect(essai(undefined, 14, lundi)).toMatchObject({ etat: 'reussi', date_reussite: '16/11/2026' });
  });

  it('a damaged stored result counts as no note and gets a reference', () => {
    const abime = { note: 'seize', reference: '' } as unknown as ResultatFormation;
    expect(essai(abime, 8, lundi)).toMatchObject({ note: 8, etat: 'en_cours', reference: 'CERT-SCP-MODULE3-0042' });
  });
});
