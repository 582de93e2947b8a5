import { act, cleanup, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { module1 } from '../catalogue/module1';
import { enregistrerFiche } from '../stockage/enregistrement';
import { genererExemples } from '../stockage/exemples';
import { lireFiches } from '../stockage/lecture';
import { baseVierge, journalComplet } from '../stockage/baseDeTest';
import type { ContexteEspace, ProprietesEspace } from './contexte';
import { EspaceModule, EVENEMENT_RETOUR_MODULE } from './EspaceModule';
import { oublierEtatsListe } from './etatListe';

const proprietaire: ContexteEspace = {
  utilisateur: 'mireille',
  droits: { peutEcrire: true, peutSupprimer: true },
  devise: 'FCFA',
  nomOrganisme: 'Agence Kanza',
  modeFormation: false,
};
const lecteur: ContexteEspace = { ...proprietaire, utilisateur: 'paul', droits: { peutEcrire: false, peutSupprimer: false } };
const horloge = () => new Date(2026, 10, 20, 9, 30);

beforeEach(() => {
  baseVierge();
  localStorage.clear();
  oublierEtatsListe();
});
afterEach(cleanup);

function monter(proprietes: Partial<ProprietesEspace> = {}) {
  const rappels = { onDonneesModifiees: vi.fn(), onVueChange: vi.fn(), onDirtyChange: vi.fn() };
  const resultat = render(<EspaceModule moduleId="module1" contexte={proprietaire} horloge={horloge} telephone={false} {...rappels} {...proprietes} />);
  return { ...rappels, ...resultat, utilisateur: userEvent.setup() };
}

const compte = () => screen.getByText(/^\d+ éléments?/).textContent;
const indicateurs = () => within(screen.getByRole('list', { name: 'Indicateurs' })).getAllByRole('listitem').map((carte) => carte.textContent);
const premieresCellules = () =>
  within(screen.getByTestId('liste-module1'))
    .getAllByRole('row')
    .slice(1)
    .map((ligne) => ligne.querySelectorAll('td')[1]?.textContent);
const message = () => screen.queryByTestId('message-info-module')?.querySelector('span')?.textContent ?? null;
const champ = (cle: string) => screen.getByTestId(`champ-${cle}`) as HTMLInputElement;

async function retourShell(): Promise<boolean> {
  const evenement = new Event(EVENEMENT_RETOUR_MODULE, { cancelable: true });
  fireEvent(window, evenement);
  await act(async () => {});
  return evenement.defaultPrevented;
}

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

    await enregistrerFiche(module1.table, { numero_contrat: 'CON-9', nom_client: 'Maison Éclat', quantite: 2, prix_unitaire: 10000, montant_total: 20000, statut: 'Acompte reçu' }, 'mireille');
    cleanup();
    monter();
    await screen.findByText('4 éléments');
    expect(indicateurs()[3]).toBe('Total contrats & forfaits1'); // examples left out once a real record exists

    await userEvent.type(screen.getByRole('searchbox', { name: `Rechercher dans ${module1.nom}` }), 'eclat');
    expect(premieresCellules()).toEqual(['CON-9']);
    await userEvent.clear(screen.getByTestId('recherche-module1'));
    await userEvent.selectOptions(screen.getByTestId('filtre-module1'), 'Acompte reçu');
    expect(premieresCellules()).toEqual(['EXEMPLESCP-CTR-002', 'CON-9']); // by start date, newest first
    await userEvent.type(screen.getByTestId('recherche-module1'), 'introuvable');
    expect(screen.getByText('Aucun résultat ne correspond à votre recherche ou à vos filtres.')).toBeTruthy();
    await userEvent.click(screen.getByRole('button', { name: 'Effacer les filtres' }));
    expect(compte()).toBe('4 éléments');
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

  it('offers a reader no writing control', async () => {
    await genererExemples('mireille');
    const { utilisateur } = monter({ contexte: lecteur });
    await screen.findByText('3 éléments (exemples) · Lecture seule');
    expect(screen.queryByTestId('ajouter-module1')).toBeNull();
    expect(screen.queryByTestId('csv-import-module1')).toBeNull();
    expect(screen.queryByTestId('modifier-ligne-module1')).toBeNull();
    await utilisateur.click(screen.getAllByRole('button', { name: 'Ouvrir' })[0]);
    expect(screen.getByTestId('fiche-module1')).toBeTruthy();
    expect(screen.queryByTestId('supprimer-fiche-module1')).toBeNull();
    expect(screen.queryByTestId('modifier-fiche-module1')).toBeNull();
  });

  it('shows the phone columns, the totals row and the action sheet', async () => {
    await genererExemples('mireille');
    const { utilisateur } = monter({ telephone: true });
    await screen.findByText('3 éléments (exemples)');
    const entetes = within(screen.getByTestId('liste-module1')).getAllByRole('columnheader').map((cellule) => cellule.textContent);
    expect(entetes).toEqual(['Sélection', 'Réf.', 'Date ▼', 'Total contrat', '⋮']);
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
    await enregistrerFiche(module1.table, { numero_contrat: 'CON-7', nom_client: 'Kanza', quantite: 1, prix_unitaire: 5000, montant_total: 5000, statut: 'En pause' }, 'mireille');
    const { utilisateur, onVueChange } = monter();
    await utilisateur.click(await screen.findByRole('button', { name: 'Ouvrir' }));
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
    expect(await retourShell()).toBe(true);
    expect(screen.getByTestId('liste-module1')).toBeTruthy();
    expect(await retourShell()).toBe(false);
    ouvrir.mockRestore();
  });
});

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
    expect(stockee).toMatchObject({ nom_client: 'Boutique Kanza', date_debut: '01/12/2026', montant_total: 270000, reste_a_payer: 170000, est_exemple: false, version_enregistrement: 1 });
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
    const { utilisateur, onVueChange } = monter();
    await screen.findByText('3 éléments (exemples)');
    await utilisateur.click(screen.getAllByTestId('modifier-ligne-module1')[0]);
    expect(onVueChange).toHaveBeenLastCalledWith('formulaire', 'Modifier — Contrat CM');
    expect(screen.getByRole('heading', { name: 'Modifier — Contrat CM' })).toBeTruthy();
    await utilisateur.clear(champ('nom_client'));
    await utilisateur.type(champ('nom_client'), 'Maître Ludovic');
    expect(await retourShell()).toBe(true);
    expect(screen.getByTestId('modal-protection-saisie')).toBeTruthy();
    expect(await retourShell()).toBe(true); // closes the dialog, stays on the form
    expect(screen.queryByTestId('modal-protection-saisie')).toBeNull();
    expect(champ('nom_client').value).toBe('Maître Ludovic');
    await utilisateur.click(screen.getByTestId('btn-retour-vue-module'));
    await utilisateur.click(screen.getByTestId('btn-enregistrer-quitter'));
    await waitFor(() => expect(message()).toBe('Modifications enregistrées.'));
    const modifiee = (await lireFiches(module1.table)).find((fiche) => fiche.id === 'ex-module1-2')!;
    expect(modifiee).toMatchObject({ nom_client: 'Maître Ludovic', est_exemple: false, version_enregistrement: 2 });
    expect(compte()).toBe('3 éléments');
    expect(localStorage.getItem('velmor-draft-module1-op')).toBeNull(); // edits never write the draft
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
