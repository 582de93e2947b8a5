// The record form's life in the workspace: opened empty (over the module's draft) or on a stored record,
// changed field by field, saved, guarded on leaving. While it is open the workspace shows it instead of
// the list or the sheet; closing it always returns to the list.
//
// The latest state is also kept in a ref: a save runs across awaits, and what the user typed meanwhile
// (or a dialog closed meanwhile) must not be lost when its outcome arrives.

import { useRef, useState } from 'react';
import {
  type DefinitionModule,
  type Fiche,
  enregistrerFormulaire,
  changerChamp,
  formulaireEdition,
  formulaireNouveau,
  formulaireVide,
  type EtatFormulaire,
  type SourceFiches,
} from '../../core';
import type { DroitsEspace } from '../contexte';
import type { SuitesAction } from '../actions/suitesAction';
import { MESSAGES_ESPACE } from '../textes';

export interface ParametresFormulaire {
  module: DefinitionModule;
  droits: DroitsEspace;
  modeFormation: boolean;
  source: SourceFiches;
  /** Currency shown after amounts: the save's messages about amounts name it. */
  devise: string;
  horloge: () => Date;
  suites: SuitesAction;
  /** Called as the form opens: the list or the sheet gives way. */
  avantOuverture(): void;
}

export interface CycleFormulaire {
  /** The open form, or null. */
  etat: EtatFormulaire | null;
  /** A save is running. */
  enCours: boolean;
  /**
   * Changes at each opening and each fresh start: the form is drawn anew then, its fields' own state
   * (a date field's check, a calendar left open) dropped and the focus on its first field.
   */
  ouverture: number;
  ouvrirNouveau(): void;
  ouvrirEdition(fiche: Fiche): void;
  changer(cle: string, valeur: unknown): void;
  enregistrer(): Promise<void>;
  /** Leaving: a form with changes opens the unsaved-changes dialog instead. */
  quitter(): void;
  /** Leaves without asking (the dialog's "Abandonner"); a new record's draft stays. */
  fermer(): void;
  /** Closes the unsaved-changes dialog and stays on the form. */
  fermerProtection(): void;
  /** A new record's form opened over a draft: drops the draft and starts again from the defaults. */
  recommencer(): void;
}

export function useFormulaire({ module, droits, modeFormation, source, devise, horloge, suites, avantOuverture }: ParametresFormulaire): CycleFormulaire {
  const [etat, setEtat] = useState<EtatFormulaire | null>(null);
  const courant = useRef<EtatFormulaire | null>(null);
  const [enCours, setEnCours] = useState(false);
  const [ouverture, setOuverture] = useState(0);
  const enregistrementLance = useRef(false);

  const maj = (suivant: EtatFormulaire | null) => {
    courant.current = suivant;
    setEtat(suivant);
  };

  const ouvrir = (refus: string, construire: () => EtatFormulaire) => {
    if (!droits.peutEcrire) {
      suites.annoncerEchec(refus);
      return;
    }
    avantOuverture();
    maj(construire());
    setOuverture((numero) => numero + 1);
  };

  const fermer = () => maj(null);

  const enregistrer = async () => {
    const avant = courant.current;
    if (!avant || enregistrementLance.current) return;
    enregistrementLance.current = true;
    setEnCours(true);
    try {
      const issue = await enregistrerFormulaire(module, avant, { peutEcrire: droits.peutEcrire, formation: modeFormation, source, devise });
      const apres = courant.current ?? avant;
      switch (issue.type) {
        case 'refus':
          suites.annoncerEchec(issue.message);
          maj({ ...apres, protection: false });
          break;
        case 'invalide':
          maj({ ...apres, erreurs: issue.erreurs, tentative: apres.tentative + 1, protection: false });
          break;
        case 'echec':
          suites.annoncerEchec(issue.message);
          // A conflict hands the record to the conflict dialog: the edit is dropped.
          if (issue.conflit) fermer();
          else maj({ ...apres, protection: false });
          break;
        case 'succes':
          // The list comes back already holding the saved record.
          await suites.recharger();
          suites.annoncerReussite(issue.message);
          fermer();
          suites.signalerModification();
          break;
      }
    } finally {
      enregistrementLance.current = false;
      setEnCours(false);
    }
  };

  return {
    etat,
    enCours,
    ouverture,
    ouvrirNouveau: () => ouvrir(MESSAGES_ESPACE.creationRefusee, () => formulaireNouveau(module, modeFormation, horloge())),
    ouvrirEdition: (fiche) => ouvrir(MESSAGES_ESPACE.modificationRefusee, () => formulaireEdition(module, fiche)),
    changer: (cle, valeur) => {
      if (courant.current) maj(changerChamp(module, modeFormation, courant.current, cle, valeur));
    },
    enregistrer,
    quitter: () => {
      if (courant.current?.modifie) maj({ ...courant.current, protection: true });
      else fermer();
    },
    fermer,
    fermerProtection: () => {
      if (courant.current?.protection) maj({ ...courant.current, protection: false });
    },
    recommencer: () => {
      if (courant.current?.idEdition !== null || enregistrementLance.current) return;
      maj(formulaireVide(module, modeFormation, horloge()));
      setOuverture((numero) => numero + 1);
    },
  };
}
