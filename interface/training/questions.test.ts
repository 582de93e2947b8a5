import { describe, expect, it } from 'vitest';
import { catalogueModules } from '../core/catalogue/catalogue';
import type { DefinitionModule } from '../core/catalogue/types';
import { questionsEvaluation } from './questions';

const bonnes = (module: DefinitionModule) => questionsEvaluation(module).map((question) => question.options[question.bonneIndex]);

describe('evaluation questions', () => {
  it.each([
    ['module1', 'Contrat CM', 'N° contrat', 'Contrat officiel de community management, forfait mensuel et facture A4'],
    ['module2', 'Publication', 'Code post', 'Calendrier éditorial et grille de validation publications A4'],
    ['module3', 'Campagne Ads', 'Réf. campagne', 'Rapport officiel de campagne sponsoring et performances social media A4'],
    ['module4', 'Fiche contact', 'N° fiche', 'Répertoire officiel des marques clientes, influenceurs et partenaires A4'],
    ['module5', 'Mouvement caisse', 'N° pièce caisse', 'Journal de caisse et résultat net Community Manager A4'],
  ])('%s: the right answers come from its definition', (id, objet, champ, document) => {
    const module = catalogueModules.find((m) => m.id === id)!;
    expect(bonnes(module)).toEqual([
      objet,
      champ,
      document,
      "Dans un espace d'entraînement isolé qui ne modifie jamais les données réelles",
      "Imprimer une Fiche vierge depuis la liste puis reporter sans doublon dans l'application",
    ]);
    const [q1, q2] = questionsEvaluation(module);
    expect(q1.enonce).toBe(`Quel objet métier principal gère le module « ${module.nom} » ?`);
    expect(q2.enonce).toBe(`Lequel de ces champs appartient au formulaire du module « ${module.nom} » ?`);
  });

  it('keeps the right answer at a fixed place among the three options', () => {
    expect(questionsEvaluation(catalogueModules[0]).map((q) => [q.id, q.options.length, q.bonneIndex])).toEqual([
      ['q1', 3, 0],
      ['q2', 3, 1],
      ['q3', 3, 1],
      ['q4', 3, 0],
      ['q5', 3, 1],
    ]);
  });

  const base = catalogueModules[0];
  it.each([
    ['no required field: the first field', { champs: base.champs.map((c) => ({ ...c, obligatoire: false })) }, base.champs[0].libelle],
    ['no field at all', { champs: [] }, 'Référence'],
  ])('q2 falls back when there is %s', (_cas, changement, attendu) => {
    expect(bonnes({ ...base, ...changement } as DefinitionModule)[1]).toBe(attendu);
  });

  it('q3 names a default document when the module has none', () => {
    expect(bonnes({ ...base, documents: [] })[2]).toBe(`Document ${base.nom} A4`);
  });
});
