// Integer and amount inputs as the user types into them: text that is not a whole number stays as typed,
// feeds no computed field, and stops the save with its message until it is corrected.

import { cleanup, screen, waitFor } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { module3 } from '../catalogue/module3';
import type { Fiche } from '../catalogue/types';
import { champ, erreurs, monterFormulaire } from './formulaireDeTest.test-utils';

afterEach(cleanup);

const CAMPAGNE: Fiche = { ...module3.exemples[0], id: 'cam-1' }; // 7 days at 8 000 a day

describe('number inputs of the form', () => {
  it('refuses a duration of "1,5" days without making the budget ten times too big, until it is corrected', async () => {
    const { enregistrees, utilisateur } = monterFormulaire(module3, CAMPAGNE, 'FCFA');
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
    const { enregistrees, utilisateur } = monterFormulaire(module3, CAMPAGNE, 'XOF');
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
