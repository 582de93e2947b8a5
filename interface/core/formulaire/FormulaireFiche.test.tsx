// The record form as the user corrects it: messages of a refused save, and the warning on a period that
// ends before it starts. The form is driven by the same state functions and save as in the workspace.

import { cleanup, screen, waitFor } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { module1 } from '../catalogue/module1';
import type { Fiche } from '../catalogue/types';
import { champ, erreurs, monterFormulaire } from './formulaireDeTest.test-utils';

afterEach(cleanup);

const CONTRAT: Fiche = {
  id: 'c-1',
  numero_contrat: 'C-1',
  date_debut: '01/11/2026',
  date_renouvellement: '01/12/2026',
  nom_client: 'Kanza',
  plateformes_gerees: 'Facebook + Instagram + WhatsApp',
  forfait_mensuel: 'Audit & Coaching Page',
  quantite: 1,
  prix_unitaire: 1000,
  montant_verse: 0,
  mode_paiement: 'Espèces',
  statut: 'En pause',
};

const avertissement = () => screen.queryByTestId('avertissement-date-date_renouvellement')?.textContent ?? null;

describe('record form', () => {
  it("drops a field's message as soon as the field is right, and keeps it while it is still wrong", async () => {
    const { utilisateur } = monterFormulaire(module1, CONTRAT);
    await utilisateur.clear(champ('nom_client'));
    await utilisateur.clear(champ('montant_verse'));
    await utilisateur.type(champ('montant_verse'), '-5');
    await utilisateur.click(screen.getByTestId('bouton-enregistrer'));
    await waitFor(() => expect(erreurs()).toEqual(['Le champ « Marque / Personnalité » est obligatoire.', 'Le champ « Encaissé » ne peut pas être négatif.']));

    await utilisateur.type(champ('nom_client'), ' ');
    expect(erreurs()).toEqual(['Le champ « Marque / Personnalité » est obligatoire.', 'Le champ « Encaissé » ne peut pas être négatif.']);
    await utilisateur.type(champ('nom_client'), 'K');
    expect(erreurs()).toEqual(['Le champ « Encaissé » ne peut pas être négatif.']);
    expect(champ('nom_client').getAttribute('aria-invalid')).toBeNull();
    await utilisateur.clear(champ('montant_verse'));
    await utilisateur.type(champ('montant_verse'), '5');
    expect(erreurs()).toEqual([]);
  });

  it('warns under the due date while it is before the start date, and saves all the same', async () => {
    const { enregistrees, utilisateur } = monterFormulaire(module1, CONTRAT);
    expect(avertissement()).toBeNull();
    await utilisateur.clear(champ('date_renouvellement'));
    await utilisateur.type(champ('date_renouvellement'), '01102026');
    expect(avertissement()).toBe("La date d'échéance est antérieure à la date de début.");
    expect(champ('date_renouvellement').getAttribute('aria-describedby')).toBe(screen.getByTestId('avertissement-date-date_renouvellement').id);

    await utilisateur.click(screen.getByTestId('bouton-enregistrer'));
    await waitFor(() => expect(enregistrees).toMatchObject([{ date_debut: '01/11/2026', date_renouvellement: '01/10/2026' }]));

    await utilisateur.clear(champ('date_debut'));
    await utilisateur.type(champ('date_debut'), '01092026');
    expect(avertissement()).toBeNull();
  });
});
