// The evaluation of one module: five framed questions, three radio options each, then cancel or submit.

import type { DefinitionModule } from '../core';
import { NOMBRE_QUESTIONS, type Reponses } from './notation';
import { questionsEvaluation } from './questions';

interface Proprietes {
  module: DefinitionModule;
  reponses: Reponses;
  envoi: boolean;
  surChoix(position: number, option: number): void;
  surAnnuler(): void;
  surSoumettre(): void;
}

export function Quiz({ module, reponses, envoi, surChoix, surAnnuler, surSoumettre }: Proprietes) {
  const questions = questionsEvaluation(module);
  return (
    <form
      className="velmor-carte velmor-formation-quiz"
      data-testid="quiz-formation"
      aria-labelledby="titre-quiz-formation"
      onSubmit={(evenement) => {
        evenement.preventDefault();
        surSoumettre();
      }}
    >
      <h3 id="titre-quiz-formation">Évaluation vérifiée — {module.nom} (notée sur 20)</h3>
      {questions.map((question, position) => (
        <fieldset key={question.id} className="velmor-formation-question">
          <legend>
            Question {position + 1}/{NOMBRE_QUESTIONS} — {question.enonce}
          </legend>
          {question.options.map((option, indice) => (
            <label key={indice} className="velmor-formation-option">
              <input
                type="radio"
                name={`quiz-${module.id}-${question.id}`}
                value={indice}
                checked={reponses[position] === indice}
                onChange={() => surChoix(position, indice)}
                data-testid={`quiz-q${position + 1}-${indice}`}
              />
              <span>{option}</span>
            </label>
          ))}
        </fieldset>
      ))}
      <div className="velmor-formation-actions">
        <button type="button" className="velmor-bouton" onClick={surAnnuler}>
          Annuler
        </button>
        <button type="submit" className="velmor-bouton velmor-bouton-primaire" data-testid="soumettre-quiz-formation" disabled={envoi}>
          Corriger et noter (/20)
        </button>
      </div>
    </form>
  );
}
