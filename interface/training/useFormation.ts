// State of the course screen: the learner's results and practice counts (re-read each time the screen
// is shown or the learner changes), the open quiz with its answers, the message and the open title. All
// of it but the stored results is screen state, lost when the screen is left.

import { useCallback, useEffect, useState } from 'react';
import type { DefinitionModule } from '../core';
import type { TitreFormation } from '../documents';
import { corriger, estReussi, messageEvaluation, MESSAGE_QUIZ_INCOMPLET, type Reponses } from './notation';
import { questionsEvaluation } from './questions';
import { compterFichesPratique, enregistrerEvaluation, lireResultats, type ResultatsApprenant } from './resultats';
import { titreCertificat, titreDiplome } from './titresFormation';

export const MESSAGE_ENREGISTREMENT_IMPOSSIBLE = "Votre évaluation n'a pas pu être enregistrée. Vos réponses sont conservées : réessayez.";

export interface QuizOuvert {
  module: DefinitionModule;
  reponses: Reponses;
}

export function useFormation(apprenant: string, modules: readonly DefinitionModule[], horloge: () => Date = () => new Date()) {
  const [resultats, setResultats] = useState<ResultatsApprenant>({});
  const [pratiques, setPratiques] = useState<Record<string, number>>({});
  const [message, setMessage] = useState<string | null>(null);
  const [quiz, setQuiz] = useState<QuizOuvert | null>(null);
  const [titre, setTitre] = useState<TitreFormation | null>(null);
  const [envoi, setEnvoi] = useState(false);

  useEffect(() => {
    let actif = true;
    // A store that cannot be read leaves every module "À commencer" rather than blocking the screen.
    lireResultats(apprenant).then(
      (lus) => actif && setResultats(lus),
      () => actif && setResultats({}),
    );
    compterFichesPratique().then(
      (comptes) => actif && setPratiques(comptes),
      () => actif && setPratiques({}),
    );
    return () => {
      actif = false;
    };
  }, [apprenant, modules]);

  const reussis = modules.filter((module) => estReussi(resultats[module.id]?.note)).length;
  const diplomeOuvert = modules.length > 0 && reussis === modules.length;

  const ouvrirQuiz = useCallback((module: DefinitionModule) => {
    setQuiz({ module, reponses: [] });
    setMessage(null);
  }, []);

  const choisir = useCallback((position: number, option: number) => {
    setQuiz((ouvert) => {
      if (!ouvert) return ouvert;
      const reponses = [...ouvert.reponses];
      reponses[position] = option;
      return { ...ouvert, reponses };
    });
  }, []);

  const annulerQuiz = useCallback(() => setQuiz(null), []);

  const soumettre = async () => {
    if (!quiz || envoi) return;
    const correction = corriger(questionsEvaluation(quiz.module), quiz.reponses);
    if (!correction.complet) {
      setMessage(MESSAGE_QUIZ_INCOMPLET);
      return;
    }
    setEnvoi(true);
    try {
      const stocke = await enregistrerEvaluation(apprenant, quiz.module.id, correction.note, horloge());
      setResultats((actuels) => ({
        ...actuels,
        [stocke.module_id]: { note: stocke.note, date_reussite: stocke.date_reussite, date_delivrance: stocke.date_delivrance, reference: stocke.reference },
      }));
      setMessage(messageEvaluation(quiz.module.nom, correction.note, correction.bonnes));
      setQuiz(null);
    } catch {
      setMessage(MESSAGE_ENREGISTREMENT_IMPOSSIBLE);
    } finally {
      setEnvoi(false);
    }
  };

  const ouvrirCertificat = (module: DefinitionModule) => {
    const resultat = resultats[module.id];
    if (resultat && estReussi(resultat.note)) setTitre(titreCertificat(module, resultat, apprenant));
  };

  const ouvrirDiplome = () => {
    if (diplomeOuvert) setTitre(titreDiplome(apprenant, horloge()));
  };

  return {
    resultats,
    pratiques,
    reussis,
    diplomeOuvert,
    message,
    definirMessage: setMessage,
    fermerMessage: () => setMessage(null),
    quiz,
    envoi,
    ouvrirQuiz,
    choisir,
    annulerQuiz,
    soumettre,
    titre,
    ouvrirCertificat,
    ouvrirDiplome,
    fermerTitre: () => setTitre(null),
  };
}
