// Integer and amount inputs as the user types into them: text that is not a whole number stays as typed,
// feeds no computed field, and stops the save with its message until it is corrected.

import { cleanup, render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { afterEach, describe, expect, it } from 'vitest';
import { module3 } from '../catalogue/module3';
import type { Fiche } from '../catalogue/types';
import type { SourceFiches } from '../source/source';
import { enregistrerFormulaire } from './enregistrerFormulaire';
import { changerChamp, formulaireEdition, type EtatFormulaire } from './etatFormulaire';
import { FormulaireFiche } from './FormulaireFiche';

afterEach(cleanup);

const CAMPAGNE: Fiche = { ...module3.exemples[0], id: 'cam-1' }; // 7 days at 8 000 a day

/** The edit form of CAMPAGNE, saved as the workspace saves it, for an organisation counting in `devise`. */
function monter(devise: string) {
  const enregistrees: Fiche[] = [];
  const source: SourceFiches = {
    lireFiches: async () => enregistrees,
    sauvegarderFiche: async (_table, fiche) => {
      enregistrees.push(fiche);
      return { ok: true, fiche };
    },
    supprimerFiches: async () => ({ ok: true }),
  };
  function Temoin() {
    const [etat, setEtat] = useState<EtatFormulaire>(() => formulaireEdition(module3, CAMPAGNE));
    const enregistrer = async () => {
      const issue = await enregistrerFormulaire(module3, etat, { peutEcrire: true, formation: false, source, devise });
      if (issue.type === 'invalide') setEtat((avant) => ({ ...avant, erreurs: issue.erreurs, tentative: avant.tentative + 1 }));
    };
    return (
      <FormulaireFiche
        module={module3}
        etat={etat}
        devise={devise}
        enCours={false}
        surChangement={(cle, valeur) => setEtat((avant) => changerChamp(module3, false, avant, cle, valeur))}
        surEnregistrer={() => void enregistrer()}
        surAnnuler={() => {}}
        horloge={() => new Date(2026, 10, 20)}
      />
    );
  }
  render(<Temoin />);
  return { enregistrees, utilisateur: userEvent.setup() };
}

const champ = (cle: string) => screen.getByTestId(`champ-${cle}`) as HTMLInputElement;
const erreurs = () => [...document.querySelectorAll('.velmor-error')].map((element) => element.textContent);

describe('number inputs of the form', () => {
  it('refuses a duration of "1,5" days without making the budget ten times too big, until it is corrected', async () => {
    const { enregistrees, utilisateur } = monter('FCFA');
    expect(champ('montant_total').value).toBe('56 000 FCFA');

    await utilisateur.clear(champ('quantite'));
    await utilisateur.type(champ('quantite'), '1,5');
    expect(champ('montant_total').value).toBe('0 FCFA');
    await utilisateur.click(screen.getByTestId('bouton-enregistrer'));
    await waitFor(() => expect(erreurs()).toEqual(['Nombre entier attendu, sans décimales.']));
    expect(champ('quantite').value).toBe('1,5');
    expect(champ('montant_total').value).toBe('0 FCFA');
    expect(enregistrees).toEqual([]);

    await utilisateur.clear(champ('quantite'));
    await utilisateur.type(champ('quantite'), '2');
    expect(erreurs()).toEqual([]);
    expect(champ('montant_total').value).toBe('16 000 FCFA');
    await utilisateur.click(screen.getByTestId('bouton-enregistrer'));
    await waitFor(() => expect(enregistrees).toMatchObject([{ quantite: 2, prix_unitaire: 8000, montant_total: 16000 }]));
  });

  it("names the organisation's currency for an amount with decimals, and keeps letters as typed", async () => {
    const { enregistrees, utilisateur } = monter('XOF');
    await utilisateur.clear(champ('prix_unitaire'));
    await utilisateur.type(champ('prix_unitaire'), '1 500,50');
    await utilisateur.click(screen.getByTestId('bouton-enregistrer'));
    await waitFor(() => expect(erreurs()).toEqual(['Montant en XOF : saisissez un nombre entier, sans décimales.']));
    expect(champ('prix_unitaire').value).toBe('1 500,50');
    expect(champ('montant_total').value).toBe('0 XOF');

    await utilisateur.clear(champ('prix_unitaire'));
    await utilisateur.type(champ('prix_unitaire'), 'dix');
    await utilisateur.click(screen.getByTestId('bouton-enregistrer'));
    await waitFor(() => expect(erreurs()).toEqual(['Saisissez un nombre en chiffres (ex. 25 000).']));
    expect(champ('prix_unitaire').value).toBe('dix');
    expect(enregistrees).toEqual([]);

    await utilisateur.clear(champ('prix_unitaire'));
    await utilisateur.type(champ('prix_unitaire'), '1 500');
    expect(erreurs()).toEqual([]);
    await utilisateur.tab();
    expect(champ('prix_unitaire').value).toBe('1 500');
    expect(champ('montant_total').value).toBe('10 500 XOF');
  });
});
