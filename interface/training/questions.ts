// The evaluation of a module: five questions built from the module's own definition, so that a change
// in the catalogue (a renamed field, another first document) changes the quiz with it.

import type { DefinitionModule } from '../core';

export interface Question {
  /** `q1` … `q5`. */
  id: string;
  enonce: string;
  /** Three options, shown in this order. */
  options: readonly [string, string, string];
  /** Index of the correct option, from 0. */
  bonneIndex: number;
}

/** Label of the first required field, else of the first field, else "Référence". */
function champDeReference(module: DefinitionModule): string {
  return (module.champs.find((champ) => champ.obligatoire === true) ?? module.champs[0])?.libelle ?? 'Référence';
}

export function questionsEvaluation(module: DefinitionModule): Question[] {
  const nom = module.nom;
  const premierDocument = module.documents[0]?.nom ?? `Document ${nom} A4`;
  return [
    {
      id: 'q1',
      enonce: `Quel objet métier principal gère le module « ${nom} » ?`,
      options: [module.objetCentral, 'Un compte cloud distant', "Un réglage d'imprimante système"],
      bonneIndex: 0,
    },
    {
      id: 'q2',
      enonce: `Lequel de ces champs appartient au formulaire du module « ${nom} » ?`,
      options: ['Clé API distante', champDeReference(module), 'Mot de passe serveur'],
      bonneIndex: 1,
    },
    {
      id: 'q3',
      enonce: "Quel document officiel ce module permet-il d'éditer ?",
      options: ['Aucun document', premierDocument, 'Une page web externe'],
      bonneIndex: 1,
    },
    {
      id: 'q4',
      enonce: 'Où sont enregistrées vos données saisies en mode formation ?',
      options: [
        "Dans un espace d'entraînement isolé qui ne modifie jamais les données réelles",
        "Elles remplacent définitivement les données réelles de l'entreprise",
        'Sur un serveur externe sur Internet',
      ],
      bonneIndex: 0,
    },
    {
      id: 'q5',
      enonce: "Comment utiliser l'application sur le terrain en cas de coupure ou de saisie papier ?",
      options: [
        'Attendre une connexion Internet obligatoire',
        "Imprimer une Fiche vierge depuis la liste puis reporter sans doublon dans l'application",
        'Supprimer la base locale avant chaque saisie',
      ],
      bonneIndex: 1,
    },
  ];
}
