// "Formation hors ligne": the learner's progress, one card per module (practise, evaluate, certificate),
// the quiz when one is open, the diploma card once every module is passed, and the title window.

import { catalogueModules, type DefinitionModule, type ContexteEcran } from '../core';
import { PRODUIT } from '../definitions';
import { useRetour } from '../ui';
import { FenetreTitre } from '../documents';
import { badgeModule, estReussi, SEUIL_REUSSITE } from './notation';
import { Quiz } from './Quiz';
import { useFormation } from './useFormation';
import '../styles/formation.css';

interface Proprietes {
  modules?: readonly DefinitionModule[];
  apprenant: string;
  surPratiquer(moduleId: string): void;
  horloge?: () => Date;
}

/** The screen as the shell mounts it. */
export function EcranFormation(contexte: ContexteEcran) {
  return <Formation apprenant={contexte.utilisateur.nomComplet} surPratiquer={contexte.demarrerPratique} />;
}

export function Formation({ modules = catalogueModules, apprenant, surPratiquer, horloge }: Proprietes) {
  const etat = useFormation(apprenant, modules, horloge);
  useRetour(etat.quiz !== null, etat.annulerQuiz);

  return (
    <section className="velmor-formation" data-testid="ecran-formation" aria-labelledby="titre-formation">
      <h2 id="titre-formation">Formation officielle — {PRODUIT.nom}</h2>
      <p className="velmor-formation-muet">
        Apprenant : <strong>{apprenant}</strong> · Progression : <strong>{etat.reussis}</strong> module(s) réussi(s) sur {modules.length} (seuil de réussite :{' '}
        {SEUIL_REUSSITE}/20).
      </p>

      {etat.message !== null && (
        <div className="velmor-formation-message" role="status" data-testid="message-formation">
          <span>{etat.message}</span>
          <button type="button" className="velmor-bouton" onClick={etat.fermerMessage}>
            Fermer
          </button>
        </div>
      )}

      {etat.quiz && (
        <Quiz
          module={etat.quiz.module}
          reponses={etat.quiz.reponses}
          envoi={etat.envoi}
          surChoix={etat.choisir}
          surAnnuler={etat.annulerQuiz}
          surSoumettre={() => void etat.soumettre()}
        />
      )}

      <ul className="velmor-formation-modules">
        {modules.map((module) => {
          const note = etat.resultats[module.id]?.note;
          const badge = badgeModule(note);
          return (
            <li key={module.id} className="velmor-carte velmor-formation-module" data-testid={`carte-formation-${module.id}`}>
              <div className="velmor-formation-module-entete">
                <div>
                  <strong>{module.nom}</strong>
                  <p className="velmor-formation-muet">
                    Exercice guidé sur «&nbsp;{module.objetCentral}&nbsp;» · Fiches d'entraînement créées&nbsp;:{' '}
                    <strong>{etat.pratiques[module.id] ?? 0}</strong> · Note&nbsp;: {note === undefined ? 'À évaluer' : <strong>{note}/20</strong>}
                  </p>
                </div>
                <span className={`velmor-badge ${badge.couleur}`}>{badge.texte}</span>
              </div>
              <div className="velmor-formation-actions">
                <button
                  type="button"
                  className="velmor-bouton velmor-bouton-primaire"
                  data-testid={`pratiquer-${module.id}`}
                  onClick={() => surPratiquer(module.id)}
                >
                  S'entraîner en mode formation
                </button>
                <button type="button" className="velmor-bouton" data-testid={`evaluer-${module.id}`} onClick={() => etat.ouvrirQuiz(module)}>
                  Passer l'évaluation (/20)
                </button>
                {estReussi(note) && (
                  <button type="button" className="velmor-bouton" data-testid={`certificat-${module.id}`} onClick={() => etat.ouvrirCertificat(module)}>
                    Certificat officiel
                  </button>
                )}
              </div>
            </li>
          );
        })}
      </ul>

      {etat.diplomeOuvert && (
        <div className="velmor-carte velmor-formation-diplome">
          <strong>Diplôme officiel VELMOR de fin de formation acquis</strong>
          <p>
            Tous les {modules.length} modules ont atteint le seuil de {SEUIL_REUSSITE}/20.
          </p>
          <button type="button" className="velmor-bouton velmor-bouton-primaire" data-testid="bouton-diplome" onClick={etat.ouvrirDiplome}>
            Ouvrir le diplôme officiel VELMOR
          </button>
        </div>
      )}

      {etat.titre && <FenetreTitre titre={etat.titre} surFermer={etat.fermerTitre} surMessage={etat.definirMessage} />}
    </section>
  );
}
