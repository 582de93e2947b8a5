// The workspace with the keyboard and as assistive technology reads it: where the focus goes as the form
// and the sheet open and close, Escape on the form, the names of fields and row buttons, and the notice
// of a restored draft.

import { cleanup, screen, waitFor, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { module1 } from '../core/catalogue/module1';
import { module4 } from '../core/catalogue/module4';
import { genererExemples } from '../core/stockage/exemples';
import { enregistrerFiche } from '../core/stockage/enregistrement';
import { champ, message, monter, nouvelleFenetre } from './espaceDeTest.test-utils';

beforeEach(nouvelleFenetre);
afterEach(cleanup);

const actif = () => document.activeElement;
const dialogue = (nom: string) => screen.queryByRole('dialog', { name: nom });
const ajouter = () => screen.getByTestId('ajouter-module1');
const recherche = () => screen.getByTestId('recherche-module1');

describe('focus as the form and the sheet come and go', () => {
  it('starts on the first field, goes to the first field in error, and comes back to the "+" button', async () => {
    const { utilisateur } = monter();
    await screen.findByText(`Aucun élément enregistré dans ${module1.nom}.`);
    await utilisateur.click(screen.getByRole('button', { name: 'Créer le premier élément' }));
    await utilisateur.click(screen.getByTestId('btn-retour-vue-module'));
    // The control that opened the form is there again: the focus is back on it.
    expect(actif()).toBe(screen.getByRole('button', { name: 'Créer le premier élément' }));

    ajouter().focus();
    await utilisateur.keyboard('{Enter}');
    expect(actif()).toBe(champ('numero_contrat'));
    await utilisateur.clear(champ('date_debut'));
    await utilisateur.type(champ('date_debut'), '31022026');
    await utilisateur.click(screen.getByTestId('bouton-enregistrer'));
    await waitFor(() => expect(actif()).toBe(champ('date_debut')));
    await utilisateur.clear(champ('date_debut'));
    await utilisateur.type(champ('date_debut'), '01122026');
    await utilisateur.click(screen.getByTestId('bouton-enregistrer'));
    // The date is right now: the next field in error, in the form's order, is the client.
    await waitFor(() => expect(actif()).toBe(champ('nom_client')));

    await utilisateur.click(screen.getAllByRole('button', { name: 'Annuler' }).at(-1)!);
    await utilisateur.click(screen.getByTestId('btn-abandonner-saisie'));
    expect(actif()).toBe(ajouter());
  });

  it('comes back to the search box when the opening control is gone', async () => {
    const { utilisateur } = monter();
    await utilisateur.click(await screen.findByRole('button', { name: 'Créer le premier élément' }));
    await utilisateur.type(champ('nom_client'), 'Boutique Kanza');
    await utilisateur.type(champ('quantite'), '1');
    await utilisateur.type(champ('prix_unitaire'), '1000');
    await utilisateur.type(champ('montant_verse'), '0');
    await utilisateur.click(screen.getByTestId('bouton-enregistrer'));
    await waitFor(() => expect(message()).toBe('Enregistrement créé avec succès.'));
    expect(actif()).toBe(recherche());
  });

  it('comes back to the row\'s edit button after a save, and to its "Ouvrir" after an edit started from the sheet', async () => {
    await genererExemples('mireille');
    const { utilisateur } = monter();
    await screen.findByText('3 éléments (exemples)');
    await utilisateur.click(screen.getByRole('button', { name: 'Modifier SCP-CTR-002' }));
    await utilisateur.type(champ('observations'), ' relu');
    await utilisateur.click(screen.getByTestId('bouton-enregistrer'));
    await waitFor(() => expect(message()).toBe('Modifications enregistrées.'));
    expect(actif()).toBe(screen.getByRole('button', { name: 'Modifier SCP-CTR-002' }));

    await utilisateur.click(screen.getByRole('button', { name: 'Ouvrir SCP-CTR-003' }));
    expect(actif()).toBe(screen.getByRole('heading', { name: 'Fiche Contrat CM — SCP-CTR-003' }));
    await utilisateur.click(screen.getByTestId('modifier-fiche-module1'));
    expect(actif()).toBe(champ('numero_contrat'));
    await utilisateur.click(screen.getByTestId('btn-fermer-vue-module'));
    expect(actif()).toBe(screen.getByRole('button', { name: 'Ouvrir SCP-CTR-003' }));
  });

  it('comes back to the row\'s "⋮" button on the phone layout', async () => {
    await genererExemples('mireille');
    const { utilisateur, retour } = monter({ telephone: true });
    await utilisateur.click(await screen.findByRole('button', { name: 'Actions pour SCP-CTR-001' }));
    await utilisateur.click(screen.getByRole('button', { name: "Modifier l'enregistrement" }));
    expect(await retour()).toBe(true);
    expect(actif()).toBe(screen.getByRole('button', { name: 'Actions pour SCP-CTR-001' }));
  });
});

describe('Escape on the form', () => {
  it('leaves an unchanged form at once, as "Retour" does', async () => {
    const { utilisateur } = monter();
    await utilisateur.click(await screen.findByTestId('ajouter-module1'));
    await utilisateur.keyboard('{Escape}');
    expect(screen.queryByTestId('bouton-enregistrer')).toBeNull();
    expect(actif()).toBe(ajouter());
  });

  it('asks first for a changed form; in the dialog or in an open calendar it only closes that', async () => {
    const { utilisateur } = monter();
    await utilisateur.click(await screen.findByTestId('ajouter-module1'));
    await utilisateur.type(champ('nom_client'), 'Kanza');
    await utilisateur.keyboard('{Escape}');
    expect(dialogue('Modifications non enregistrées')).not.toBeNull();
    expect(actif()).toBe(screen.getByTestId('btn-continuer-saisie'));
    await utilisateur.keyboard('{Escape}');
    expect([dialogue('Modifications non enregistrées'), actif()]).toEqual([null, champ('nom_client')]);

    await utilisateur.click(screen.getByTestId('calendrier-date_debut'));
    await utilisateur.keyboard('{Escape}');
    expect([dialogue('Calendrier Date début'), dialogue('Modifications non enregistrées')]).toEqual([null, null]);
    expect(actif()).toBe(screen.getByTestId('calendrier-date_debut'));

    await utilisateur.keyboard('{Escape}');
    await utilisateur.click(screen.getByTestId('btn-abandonner-saisie'));
    expect(actif()).toBe(ajouter());
  });
});

describe('names read by assistive technology', () => {
  it('names fields by their label alone and marks the required ones', async () => {
    const { utilisateur } = monter({ moduleId: 'module4' });
    await utilisateur.click(await screen.findByTestId('ajouter-module4'));
    const formulaire = screen.getByRole('form', { name: 'Enregistrer — Fiche contact' });
    const profil = within(formulaire).getByRole('combobox', { name: 'Profil *' });
    expect(profil.getAttribute('aria-required')).toBe('true');
    expect(within(formulaire).getByRole('textbox', { name: 'Date ajout *' }).getAttribute('aria-required')).toBe('true');
    expect(within(formulaire).getByRole('textbox', { name: 'Ligne éditoriale' }).getAttribute('aria-required')).toBeNull();
    expect(within(formulaire).getByRole('button', { name: 'Ouvrir le calendrier pour Date ajout' })).toBeTruthy();
    // The "?" mark shows the hint on a pointer; it is neither in the label nor read.
    expect([...(profil as HTMLSelectElement).labels].map((libelle) => libelle.textContent)).toEqual(['Profil *']);
    expect(profil.closest('.velmor-champ')!.querySelector('.velmor-aide-marque')!.getAttribute('aria-hidden')).toBe('true');
  });

  it('names row buttons with their record: the first column, else its label', async () => {
    await enregistrerFiche(module4.table, { nom_complet: 'Awa Ngoma', role_contact: 'Influenceur / Créateur local' }, 'mireille');
    await enregistrerFiche(module4.table, { code_contact: 'MAR-2026-0007', nom_complet: 'Studio Bantu' }, 'mireille');
    monter({ moduleId: 'module4' });
    await screen.findByText('2 éléments');
    for (const nom of ['Awa Ngoma', 'MAR-2026-0007']) {
      expect(screen.getByRole('button', { name: `Ouvrir ${nom}` }).textContent).toBe('Ouvrir');
      expect(screen.getByRole('button', { name: `Modifier ${nom}` })).toBeTruthy();
    }
  });
});

describe('a restored draft', () => {
  const cle = 'velmor-draft-module1-op';

  it('is announced at the top of the new form, and "Commencer un formulaire vide" starts from the defaults', async () => {
    localStorage.setItem(cle, JSON.stringify({ numero_contrat: 'CON-2025-0042', nom_client: 'Brouillon test', date_debut: '01/01/2025' }));
    const { utilisateur, onDirtyChange } = monter();
    await utilisateur.click(await screen.findByTestId('ajouter-module1'));
    const avis = screen.getByRole('status');
    expect(avis.textContent).toContain('Brouillon restauré');
    expect([champ('numero_contrat').value, champ('nom_client').value, champ('date_debut').value]).toEqual(['CON-2025-0042', 'Brouillon test', '01/01/2025']);
    expect(screen.getByRole('form').getAttribute('aria-describedby')).toBe(avis.querySelector('p')!.id);

    await utilisateur.type(champ('nom_client'), ' bis');
    await utilisateur.click(within(avis).getByRole('button', { name: 'Commencer un formulaire vide' }));
    expect(screen.queryByText('Brouillon restauré')).toBeNull();
    expect([champ('nom_client').value, champ('date_debut').value]).toEqual(['', '20/11/2026']);
    expect(champ('numero_contrat').value).toMatch(/^CON-2026-\d{4}$/);
    expect(localStorage.getItem(cle)).toBeNull();
    expect(actif()).toBe(champ('numero_contrat'));
    expect(onDirtyChange).toHaveBeenLastCalledWith(false);

    // Nothing is left to lose: leaving asks nothing, and the next form opens without a notice.
    await utilisateur.keyboard('{Escape}');
    await utilisateur.click(screen.getByRole('button', { name: 'Créer le premier élément' }));
    expect(screen.queryByText('Brouillon restauré')).toBeNull();
  });

  it('is not announced on an edit', async () => {
    await genererExemples('mireille');
    localStorage.setItem(cle, JSON.stringify({ nom_client: 'Brouillon test' }));
    const { utilisateur } = monter();
    await utilisateur.click(await screen.findByRole('button', { name: 'Modifier SCP-CTR-001' }));
    expect(screen.queryByText('Brouillon restauré')).toBeNull();
  });
});
