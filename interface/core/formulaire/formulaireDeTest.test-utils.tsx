// Test support: the record form mounted alone, editing one record, driven by the same state functions
// and save as in the workspace; the records its source received are returned for inspection.

import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import type { DefinitionModule, Fiche } from '../catalogue/types';
import type { SourceFiches } from '../source/source';
import { enregistrerFormulaire } from './enregistrerFormulaire';
import { changerChamp, formulaireEdition, type EtatFormulaire } from './etatFormulaire';
import { FormulaireFiche } from './FormulaireFiche';

export function monterFormulaire(module: DefinitionModule, fiche: Fiche, devise = 'FCFA') {
  const enregistrees: Fiche[] = [];
  const source: SourceFiches = {
    lireFiches: async () => enregistrees,
    sauvegarderFiche: async (_table, sauvee) => {
      enregistrees.push(sauvee);
      return { ok: true, fiche: sauvee };
    },
    supprimerFiches: async () => ({ ok: true }),
  };
  function Temoin() {
    const [etat, setEtat] = useState<EtatFormulaire>(() => formulaireEdition(module, fiche));
    const enregistrer = async () => {
      const issue = await enregistrerFormulaire(module, etat, { peutEcrire: true, formation: false, source, devise });
      if (issue.type === 'invalide') setEtat((avant) => ({ ...avant, erreurs: issue.erreurs, tentative: avant.tentative + 1 }));
    };
    return (
      <FormulaireFiche
        module={module}
        etat={etat}
        devise={devise}
        enCours={false}
        surChangement={(cle, valeur) => setEtat((avant) => changerChamp(module, false, avant, cle, valeur))}
        surEnregistrer={() => void enregistrer()}
        surAnnuler={() => {}}
        horloge={() => new Date(2026, 10, 20)}
      />
    );
  }
  render(<Temoin />);
  return { enregistrees, utilisateur: userEvent.setup() };
}

export const champ = (cle: string) => screen.getByTestId(`champ-${cle}`) as HTMLInputElement;
export const erreurs = () => [...document.querySelectorAll('.velmor-error')].map((element) => element.textContent);
