import { cleanup, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { structureParDefaut } from '../../core/structure/structure';
import { catalogueModules } from '../../core/catalogue/catalogue';
import { creerPileRetour, FournisseurPileRetour } from '../../ui/retour';
import { CHOIX_LUDOVIC, FICHES_NOVEMBRE } from './fichesDeTest.test-utils';
import { enregistrerRapportPdf } from './genererRapportPdf';
import { MESSAGE_AUCUNE_ORTHOGRAPHE } from './ChoixRapportClient';
import { PREFIXE_CLE_RAPPORT } from './preferencesRapport';
import RapportClientMensuel from './RapportClientMensuel';

vi.mock('./genererRapportPdf', () => ({ enregistrerRapportPdf: vi.fn(), imprimerRapport: vi.fn() }));
const enregistrer = vi.mocked(enregistrerRapportPdf);

const source = {
  lireFiches: async (table: string) => {
    const module = catalogueModules.find((candidat) => candidat.table === table)!;
    return [...FICHES_NOVEMBRE[module.id as keyof typeof FICHES_NOVEMBRE]];
  },
};

function monter(utilisateur = 'awa') {
  const surFermer = vi.fn();
  render(
    <FournisseurPileRetour value={creerPileRetour()}>
      <RapportClientMensuel
        source={source}
        structure={{ ...structureParDefaut(), nomOrganisme: 'Agence Lumière' }}
        utilisateur={utilisateur}
        surFermer={surFermer}
        maintenant={() => new Date(2026, 11, 5, 10)}
      />
    </FournisseurPileRetour>,
  );
  return { surFermer, u: userEvent.setup() };
}

const orthographes = () => within(screen.getByTestId('rapport-orthographes')).getAllByRole('checkbox') as HTMLInputElement[];
const libellesCoches = () => orthographes().map((caseACocher) => [caseACocher.closest('label')!.textContent, caseACocher.checked]);

beforeEach(() => localStorage.clear());
afterEach(() => {
  cleanup();
  enregistrer.mockReset();
});

describe('the monthly client report, chosen and generated as a user does', () => {
  it('lists the clients found, ticks every spelling of a new one and opens on the current month', async () => {
    monter();
    const client = (await screen.findByTestId('rapport-client')) as HTMLSelectElement;
    expect([...client.options].map((option) => option.text)).toEqual(['Boutique Vevar Uzov Brazza', 'Maître Ludovic', 'Murielle K.']);
    await userEvent.setup().selectOptions(client, 'Maître Ludovic');
    expect(libellesCoches()).toEqual([
      ['Maître Ludovic9 fiches', true],
      ['Maître Ludovic (Personnalité & Artiste)3 fiches', true],
      ['MAITRE LUDOVIC1 fiche', true],
    ]);
    expect([(screen.getByTestId('rapport-mois') as HTMLSelectElement).value, (screen.getByTestId('rapport-annee') as HTMLSelectElement).value]).toEqual([
      '12',
      '2026',
    ]);
  });

  it('refuses to generate with no spelling ticked, then generates the chosen month and remembers the choice', async () => {
    const { u } = monter();
    await u.selectOptions(await screen.findByTestId('rapport-client'), 'Maître Ludovic');
    for (const caseACocher of orthographes()) await u.click(caseACocher);
    await u.click(screen.getByTestId('generer-rapport-client'));
    expect(screen.getByRole('alert').textContent).toBe(MESSAGE_AUCUNE_ORTHOGRAPHE);

    await u.click(orthographes()[0]);
    await u.click(orthographes()[1]);
    await u.selectOptions(screen.getByTestId('rapport-mois'), 'Novembre');
    // Enter in the short name's field generates, as in any form.
    await u.type(screen.getByTestId('rapport-nom-court'), CHOIX_LUDOVIC.nomCourt + '{Enter}');

    const visualiseur = await screen.findByTestId('visualiseur-rapport-client');
    expect(within(visualiseur).getByTestId('rapport-sous-titre').textContent).toBe('Maître Ludovic — Novembre 2026');
    expect(within(visualiseur).getByTestId('rapport-resume').textContent).toContain('Publications publiées / prévues1 / 3');
    expect(JSON.parse(localStorage.getItem(PREFIXE_CLE_RAPPORT + 'awa')!)).toEqual({
      dernier: 'maitre ludovic',
      clients: { 'maitre ludovic': { orthographes: ['Maître Ludovic', 'Maître Ludovic (Personnalité & Artiste)'], nomCourt: 'Ludo' } },
    });

    enregistrer.mockResolvedValue({ ok: true, chemin: '/docs/r.pdf', message: 'Fichier enregistré dans : /docs/r.pdf', remarques: [] });
    await u.click(within(visualiseur).getByTestId('apercu-telecharger-pdf'));
    await waitFor(() => expect(within(visualiseur).getByRole('status').textContent).toBe('Fichier enregistré dans : /docs/r.pdf'));
    expect(enregistrer.mock.calls[0][1]).toMatch(/^rapport-client-maitre-ludovic-2026-11-\d+\.pdf$/);

    // Back to the chooser: same client, same month, the remembered ticks and short name.
    await u.click(within(visualiseur).getByTestId('fermer-apercu'));
    expect(((await screen.findByTestId('rapport-client')) as HTMLSelectElement).value).toBe('maitre ludovic');
    expect(libellesCoches().map(([, coche]) => coche)).toEqual([true, true, false]);
    expect((screen.getByTestId('rapport-nom-court') as HTMLInputElement).value).toBe('Ludo');
    expect((screen.getByTestId('rapport-mois') as HTMLSelectElement).value).toBe('11');
  });

  it('keeps the choices of each account apart', async () => {
    localStorage.setItem(
      PREFIXE_CLE_RAPPORT + 'autre',
      JSON.stringify({ dernier: 'maitre ludovic', clients: { 'maitre ludovic': { orthographes: ['MAITRE LUDOVIC'], nomCourt: 'X' } } }),
    );
    monter('awa');
    expect(((await screen.findByTestId('rapport-client')) as HTMLSelectElement).value).toBe('boutique vevar uzov brazza');
  });

  it('reports an empty month in the viewer, and shows a save failure in its status line', async () => {
    const { u } = monter();
    await u.selectOptions(await screen.findByTestId('rapport-client'), 'Murielle K.');
    await u.click(screen.getByTestId('generer-rapport-client'));
    expect((await screen.findByTestId('rapport-vide')).textContent).toBe('Aucune activité enregistrée pour ce client sur ce mois.');
    enregistrer.mockRejectedValue(new Error('moteur'));
    await u.click(screen.getByTestId('apercu-telecharger-pdf'));
    await waitFor(() => expect(screen.getByRole('status').textContent).toBe('Erreur export PDF : erreur inattendue'));
  });
});
