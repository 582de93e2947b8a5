// The record form inside the workspace: creation with its checks, the draft of a new record, and the
// unsaved-changes guard on leaving an edit.

import { cleanup, screen, waitFor } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { module1 } from '../../core/catalogue/module1';
import { genererExemples } from '../../core/stockage/exemples';
import { lireFiches } from '../../core/stockage/lecture';
import { champ, compte, indicateurs, message, monter, nouvelleFenetre } from '../espaceDeTest.test-utils';

beforeEach(nouvelleFenetre);
afterEach(cleanup);

describe('form', () => {
  it('creates a contract: defaults, live totals, messages under the fields, then the list and KPIs', async () => {
    const { utilisateur, onDonneesModifiees, onVueChange, onDirtyChange } = monter();
    await screen.findByText('Aucun élément enregistré dans ' + module1.nom + '.');
    await utilisateur.click(screen.getByTestId('ajouter-module1'));
    expect(onVueChange).toHaveBeenLastCalledWith('formulaire', 'Nouveau — Contrat CM');
    expect([champ('date_debut').value, champ('date_renouvellement').value, champ('plateformes_gerees').value, champ('statut').value]).toEqual([
      '20/11/2026',
      '20/11/2026',
      'Facebook + Instagram + WhatsApp',
      'Actif — À jour',
    ]);
    expect(champ('numero_contrat').value).toMatch(/^CON-2026-\d{4}$/);
    const disposition = (cle: string) => champ(cle).closest<HTMLElement>('[data-ratio-pct]')!.dataset;
    expect({ ...disposition('nom_client') }).toEqual({ ratioPct: '40', profilLargeur: 'etendu', ligneForm: '0', mobCol: 'plein' });

    await utilisateur.type(champ('quantite'), '3');
    await utilisateur.type(champ('prix_unitaire'), '90000');
    expect(champ('montant_total').value).toBe('270 000 FCFA');
    await utilisateur.type(champ('montant_verse'), '300000');
    expect(champ('reste_a_payer').value).toBe('0 FCFA');
    expect(onDirtyChange).toHaveBeenLastCalledWith(true);

    await utilisateur.selectOptions(champ('plateformes_gerees'), '');
    await utilisateur.clear(champ('date_debut'));
    await utilisateur.type(champ('date_debut'), '31022026');
    expect(champ('date_debut').value).toBe('31/02/2026');
    await utilisateur.clear(champ('montant_verse'));
    await utilisateur.type(champ('montant_verse'), '-5');
    await utilisateur.click(screen.getByTestId('bouton-enregistrer'));
    const erreurs = [...document.querySelectorAll('.velmor-error')].map((element) => element.textContent);
    expect(erreurs).toEqual([
      "La date 31/02/2026 n'existe pas dans le calendrier.",
      'Le champ « Marque / Personnalité » est obligatoire.',
      'Le champ « Réseaux gérés » est obligatoire.',
      'Le champ « Encaissé » ne peut pas être négatif.',
    ]);
    expect(await lireFiches(module1.table)).toEqual([]);

    await utilisateur.clear(champ('date_debut'));
    await utilisateur.type(champ('date_debut'), '01122026');
    await utilisateur.type(champ('nom_client'), 'Boutique Kanza');
    await utilisateur.selectOptions(champ('plateformes_gerees'), 'Pack 4 Réseaux (FB/IG/TT/WA)');
    await utilisateur.clear(champ('montant_verse'));
    await utilisateur.type(champ('montant_verse'), '100000');
    await utilisateur.click(screen.getByTestId('bouton-enregistrer'));

    await waitFor(() => expect(message()).toBe('Enregistrement créé avec succès.'));
    expect(compte()).toBe('1 élément');
    expect(indicateurs()).toEqual([
      'Total total contrat270 000 FCFA',
      'Reste à recouvrer170 000 FCFA',
      'Contrats & Forfaits (Actif — À jour)1',
      'Total contrats & forfaits1',
    ]);
    const [stockee] = await lireFiches(module1.table);
    expect(stockee).toMatchObject({
      nom_client: 'Boutique Kanza',
      date_debut: '01/12/2026',
      montant_total: 270000,
      reste_a_payer: 170000,
      est_exemple: false,
      version_enregistrement: 1,
    });
    expect(onDonneesModifiees).toHaveBeenCalledTimes(1);
    expect(onDirtyChange).toHaveBeenLastCalledWith(false);
    expect(onVueChange).toHaveBeenLastCalledWith('liste', module1.nom);
  });

  it('keeps the draft after "Abandonner" and forgets it after a save', async () => {
    const { utilisateur } = monter();
    await utilisateur.click(await screen.findByTestId('ajouter-module1'));
    await utilisateur.type(champ('nom_client'), 'Brouillon SA');
    await utilisateur.click(screen.getAllByRole('button', { name: 'Annuler' }).at(-1)!);
    expect(screen.getByRole('dialog', { name: 'Modifications non enregistrées' })).toBeTruthy();
    await utilisateur.click(screen.getByTestId('btn-abandonner-saisie'));
    expect(screen.getByText(`Aucun élément enregistré dans ${module1.nom}.`)).toBeTruthy();
    expect(JSON.parse(localStorage.getItem('velmor-draft-module1-op') ?? '{}').nom_client).toBe('Brouillon SA');

    await utilisateur.click(screen.getByTestId('ajouter-module1'));
    expect(champ('nom_client').value).toBe('Brouillon SA');
    await utilisateur.type(champ('quantite'), '1');
    await utilisateur.type(champ('prix_unitaire'), '1000');
    await utilisateur.type(champ('montant_verse'), '0');
    await utilisateur.click(screen.getByTestId('bouton-enregistrer'));
    await waitFor(() => expect(message()).toBe('Enregistrement créé avec succès.'));
    expect(localStorage.getItem('velmor-draft-module1-op')).toBeNull();
    await utilisateur.click(screen.getByTestId('ajouter-module1'));
    expect(champ('nom_client').value).toBe('');
  });

  it('guards a dirty form on the back action and saves an edited example as an ordinary record', async () => {
    await genererExemples('mireille');
    const { utilisateur, onVueChange, retour } = monter();
    await screen.findByText('3 éléments (exemples)');
    await utilisateur.click(screen.getAllByTestId('modifier-ligne-module1')[0]);
    expect(onVueChange).toHaveBeenLastCalledWith('formulaire', 'Modifier — Contrat CM');
    expect(screen.getByRole('heading', { name: 'Modifier — Contrat CM' })).toBeTruthy();
    await utilisateur.clear(champ('nom_client'));
    await utilisateur.type(champ('nom_client'), 'Maître Ludovic');
    expect(await retour()).toBe(true);
    expect(screen.getByTestId('modal-protection-saisie')).toBeTruthy();
    expect(await retour()).toBe(true); // closes the dialog, stays on the form
    expect(screen.queryByTestId('modal-protection-saisie')).toBeNull();
    expect(champ('nom_client').value).toBe('Maître Ludovic');
    await utilisateur.click(screen.getByTestId('btn-retour-vue-module'));
    await utilisateur.click(screen.getByTestId('btn-enregistrer-quitter'));
    await waitFor(() => expect(message()).toBe('Modifications enregistrées.'));
    const modifiee = (await lireFiches(module1.table)).find((fiche) => fiche.id === 'ex-module1-2')!;
    expect(modifiee).toMatchObject({ nom_client: 'Maître Ludovic', est_exemple: false, version_enregistrement: 2 });
    expect(compte()).toBe('3 éléments · dont 2 exemples'); // the edited example is a real record now
    expect(localStorage.getItem('velmor-draft-module1-op')).toBeNull(); // edits never write the draft
  });
});
