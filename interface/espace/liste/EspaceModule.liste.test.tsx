// The workspace's list, as its user works it: examples and KPIs, search, filter and sort remembered per
// module, grouped deletion, rights, the phone layout, the record sheet, and CSV import.

import { cleanup, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { module1 } from '../../core/catalogue/module1';
import { enregistrerFiche } from '../../core/stockage/enregistrement';
import { genererExemples } from '../../core/stockage/exemples';
import { lireFiches } from '../../core/stockage/lecture';
import { journalComplet } from '../../core/stockage/baseDeTest.test-utils';
import { compte, indicateurs, lecteur, message, monter, nouvelleFenetre, premieresCellules } from '../espaceDeTest.test-utils';

beforeEach(nouvelleFenetre);
afterEach(cleanup);

describe('list', () => {
  it('shows the examples with their KPIs, searches without accents, filters and clears the filters', async () => {
    await genererExemples('mireille');
    monter();
    await screen.findByText('3 éléments (exemples)');
    expect(indicateurs()).toEqual([
      'Total total contrat460 000 FCFA',
      'Reste à recouvrer100 000 FCFA',
      'Contrats & Forfaits (Actif — À jour)1',
      'Total contrats & forfaits3',
    ]);
    expect(premieresCellules()).toEqual(['EXEMPLESCP-CTR-002', 'EXEMPLESCP-CTR-001', 'EXEMPLESCP-CTR-003']);

    await enregistrerFiche(
      module1.table,
      { numero_contrat: 'CON-9', nom_client: 'Maison Éclat', quantite: 2, prix_unitaire: 10000, montant_total: 20000, statut: 'Acompte reçu' },
      'mireille',
    );
    cleanup();
    monter();
    await screen.findByText('4 éléments · dont 3 exemples');
    expect(indicateurs()[3]).toBe('Total contrats & forfaits1'); // examples left out once a real record exists
    expect(screen.getByText('Indicateurs calculés hors exemples (3 exemples listés).')).toBeTruthy();

    await userEvent.type(screen.getByRole('searchbox', { name: `Rechercher dans ${module1.nom}` }), 'eclat');
    expect(premieresCellules()).toEqual(['CON-9']);
    await userEvent.clear(screen.getByTestId('recherche-module1'));
    await userEvent.selectOptions(screen.getByTestId('filtre-module1'), 'Acompte reçu');
    expect(premieresCellules()).toEqual(['EXEMPLESCP-CTR-002', 'CON-9']); // by start date, newest first
    await userEvent.type(screen.getByTestId('recherche-module1'), 'introuvable');
    expect(screen.getByText('Aucun résultat ne correspond à votre recherche ou à vos filtres.')).toBeTruthy();
    await userEvent.click(screen.getByRole('button', { name: 'Effacer les filtres' }));
    expect(compte()).toBe('4 éléments · dont 3 exemples');
  });

  it('sorts by a header click and remembers search, filter and sort when the module is entered again', async () => {
    await genererExemples('mireille');
    const { utilisateur } = monter();
    await screen.findByText('3 éléments (exemples)');
    await utilisateur.click(screen.getByRole('button', { name: 'Total contrat' }));
    expect(screen.getByRole('button', { name: 'Total contrat [A-Z]' })).toBeTruthy();
    expect(premieresCellules()).toEqual(['EXEMPLESCP-CTR-003', 'EXEMPLESCP-CTR-001', 'EXEMPLESCP-CTR-002']);
    await utilisateur.click(screen.getByRole('button', { name: 'Total contrat [A-Z]' }));
    expect(premieresCellules()).toEqual(['EXEMPLESCP-CTR-002', 'EXEMPLESCP-CTR-001', 'EXEMPLESCP-CTR-003']);
    await utilisateur.type(screen.getByTestId('recherche-module1'), 'scp');
    cleanup();
    monter();
    await screen.findByText('3 éléments (exemples)');
    expect((screen.getByTestId('recherche-module1') as HTMLInputElement).value).toBe('scp');
    expect(screen.getByRole('button', { name: 'Total contrat [Z-A]' })).toBeTruthy();
  });

  it('deletes every selected record, hidden by the filter or not, after confirmation', async () => {
    await genererExemples('mireille');
    const { utilisateur, onDonneesModifiees } = monter();
    await screen.findByText('3 éléments (exemples)');
    await utilisateur.click(screen.getByRole('checkbox', { name: 'Sélectionner SCP-CTR-001' }));
    await utilisateur.click(screen.getByRole('checkbox', { name: 'Sélectionner SCP-CTR-002' }));
    await utilisateur.selectOptions(screen.getByTestId('filtre-module1'), 'Acompte reçu');
    expect(premieresCellules()).toEqual(['EXEMPLESCP-CTR-002']);
    await utilisateur.click(screen.getByRole('button', { name: 'Supprimer (2)' }));
    const dialogue = screen.getByRole('dialog', { name: 'Confirmer la suppression' });
    expect(dialogue.querySelector('p')?.textContent).toBe(
      "Voulez-vous supprimer définitivement 2 élément(s) sélectionné(s) ? Cette opération est enregistrée dans le journal d'audit SHA-256.",
    );
    await utilisateur.click(screen.getByTestId('confirmer-suppression'));
    await waitFor(() => expect(message()).toBe('2 élément(s) supprimé(s) définitivement.'));
    expect((await lireFiches(module1.table)).map((fiche) => fiche.numero_contrat)).toEqual(['SCP-CTR-003']);
    expect((await journalComplet()).at(-1)).toMatchObject({ action: 'SUPPRESSION_GROUPEE', details: 'nb=2' });
    expect(onDonneesModifiees).toHaveBeenCalledTimes(1);
    expect(screen.queryByRole('button', { name: /^Supprimer \(/ })).toBeNull();
  });

  it('lays the columns out from what they hold, offers cut free text in full and keeps the sort marker whole', async () => {
    await genererExemples('mireille');
    monter();
    await screen.findByText('3 éléments (exemples)');
    const table = screen.getByTestId('liste-module1');
    const natures = [...table.querySelectorAll('th[data-nature]')].map((entete) => (entete as HTMLElement).dataset.nature);
    expect(natures).toEqual(['code', 'date', 'texte', 'texte', 'montant', 'montant']);
    // Codes, dates and amounts have a width of their own; long free text shares what is left.
    const largeurs = [...table.querySelectorAll('col')].map((colonne) => colonne.style.width !== '');
    expect(largeurs).toEqual([true, true, true, false, false, true, true, true]);
    expect(table.style.minWidth).not.toBe('');

    const ligne = within(table).getByText('SCP-CTR-002').closest('tr')!;
    const cellules = [...ligne.querySelectorAll<HTMLElement>('td[data-nature]')];
    expect(cellules.map((cellule) => cellule.title)).toEqual(['', '', 'Maître Ludovic (Personnalité & Artiste)', 'Pack 4 Réseaux (FB/IG/TT/WA)', '', '']);
    expect(cellules[0].textContent).toBe('EXEMPLESCP-CTR-002');

    const triee = table.querySelector('th[aria-sort="descending"]')!;
    expect([triee.querySelector('.velmor-entete-libelle')?.textContent, triee.querySelector('.velmor-entete-marque')?.textContent]).toEqual([
      'Date début',
      ' [Z-A]',
    ]);
  });

  it('offers a reader no writing control', async () => {
    await genererExemples('mireille');
    const { utilisateur } = monter({ contexte: lecteur });
    await screen.findByText('3 éléments (exemples) · Lecture seule');
    expect(screen.queryByTestId('ajouter-module1')).toBeNull();
    expect(screen.queryByTestId('csv-import-module1')).toBeNull();
    expect(screen.queryByTestId('modifier-ligne-module1')).toBeNull();
    await utilisateur.click(screen.getAllByRole('button', { name: /^Ouvrir / })[0]);
    expect(screen.getByTestId('fiche-module1')).toBeTruthy();
    expect(screen.queryByTestId('supprimer-fiche-module1')).toBeNull();
    expect(screen.queryByTestId('modifier-fiche-module1')).toBeNull();
  });

  it('shows the phone columns, the totals row and the action sheet', async () => {
    await genererExemples('mireille');
    const { utilisateur } = monter({ telephone: true });
    await screen.findByText('3 éléments (exemples)');
    const entetes = within(screen.getByTestId('liste-module1'))
      .getAllByRole('columnheader')
      .map((cellule) => cellule.textContent);
    expect(entetes).toEqual(['Sélection', 'Réf.', 'Date ▼', 'Total contrat', '⋮']);
    // The sheet shows every value in full: the phone's cells carry no tooltip.
    expect(screen.getByTestId('liste-module1').querySelectorAll('td[title]')).toHaveLength(0);
    expect(screen.getByRole('list', { name: 'Indicateurs' }).className).toContain('velmor-indicateurs-bande');
    expect(screen.getByTestId('ligne-totaux-module1').textContent).toBe('Total (3)460 000 FCFA');
    await utilisateur.click(screen.getByTestId('btn-outils-mobile'));
    expect(screen.getByTestId('btn-outils-mobile').textContent).toBe('Outils ▴');
    expect(screen.getByTestId('csv-export-module1')).toBeTruthy();
    await utilisateur.click(screen.getByRole('button', { name: 'Actions pour SCP-CTR-002' }));
    const feuille = screen.getByRole('dialog', { name: 'Actions — SCP-CTR-002' });
    await utilisateur.click(within(feuille).getByText('Ouvrir la fiche détaillée'));
    expect(screen.getByRole('heading', { name: 'Fiche Contrat CM — SCP-CTR-002' })).toBeTruthy();
    expect(screen.getByRole('button', { name: 'PDF interne' })).toBeTruthy();
  });
});

describe('record sheet', () => {
  it('shows every field and sends the summary to WhatsApp', async () => {
    const ouvrir = vi.spyOn(window, 'open').mockImplementation(() => null);
    await enregistrerFiche(
      module1.table,
      { numero_contrat: 'CON-7', nom_client: 'Kanza', quantite: 1, prix_unitaire: 5000, montant_total: 5000, statut: 'En pause' },
      'mireille',
    );
    const { utilisateur, onVueChange, retour } = monter();
    await utilisateur.click(await screen.findByRole('button', { name: 'Ouvrir CON-7' }));
    expect(onVueChange).toHaveBeenLastCalledWith('fiche', 'Fiche — Contrat CM');
    const fiche = screen.getByTestId('fiche-module1');
    expect(within(fiche).getByText('Version 1')).toBeTruthy();
    const valeurs = Object.fromEntries([...fiche.querySelectorAll('dt')].map((terme) => [terme.textContent, terme.nextElementSibling?.textContent]));
    expect(valeurs).toMatchObject({ 'Encaissé (FCFA)': '0 FCFA', 'Date début': '—', Statut: 'En pause', 'Total contrat (FCFA)': '5 000 FCFA' });
    await utilisateur.click(within(fiche).getByRole('button', { name: 'WhatsApp' }));
    await waitFor(() => expect(message()).toBe('WhatsApp ouvert avec le récapitulatif de la fiche.'));
    const adresse = new URL(String(ouvrir.mock.calls[0][0]));
    expect(adresse.searchParams.get('text')).toBe(
      '*Agence Kanza — Contrat CM*\n- N° contrat : CON-7\n- Marque / Personnalité : Kanza\n- Nb mois : 1\n- Honoraires / mois : 5 000 FCFA\n- Total contrat : 5 000 FCFA\n- Statut : En pause',
    );
    expect(await retour()).toBe(true);
    expect(screen.getByTestId('liste-module1')).toBeTruthy();
    expect(await retour()).toBe(false);
    ouvrir.mockRestore();
  });
});

describe('CSV import', () => {
  it('imports the rows of a chosen file as new records', async () => {
    const { utilisateur, onDonneesModifiees } = monter();
    await screen.findByText('Aucun élément enregistré dans ' + module1.nom + '.');
    const fichier = new File(['\uFEFFN° contrat;Nb mois;Honoraires / mois\r\nA-1;2;"10 000"\r\nA-2;1;5000'], 'contrats.csv', { type: 'text/csv' });
    await utilisateur.upload(screen.getByTestId('csv-import-module1'), fichier);
    await waitFor(() => expect(message()).toBe('2 ligne(s) importée(s) depuis le fichier CSV.'));
    expect(compte()).toBe('2 éléments');
    expect((screen.getByTestId('csv-import-module1') as HTMLInputElement).value).toBe('');
    expect(onDonneesModifiees).toHaveBeenCalledTimes(1);
    expect((await lireFiches(module1.table)).map((fiche) => fiche.montant_total).sort()).toEqual([20000, 5000].sort());

    await utilisateur.upload(screen.getByTestId('csv-import-module1'), new File([new Uint8Array([0x4e, 0xb0, 0x3b])], 'latin1.csv', { type: 'text/csv' }));
    await waitFor(() => expect(message()).toBe("Impossible de lire ce fichier CSV. Vérifiez l'encodage UTF-8 et les colonnes."));
  });
});
