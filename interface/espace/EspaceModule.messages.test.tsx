// What the banner says as the user moves on, and where the page stands: a message belongs to the action
// that produced it and goes when the next one starts; a refusal stays through searches; a sheet opens at
// the top of the page and the list comes back where it was.

import { cleanup, screen, waitFor, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { module1 } from '../core/catalogue/module1';
import { sourceLocale, type SourceFiches } from '../core/source/source';
import { genererExemples } from '../core/stockage/exemples';
import { champ, message, monter, nouvelleFenetre } from './espaceDeTest.test-utils';

beforeEach(async () => {
  nouvelleFenetre();
  await genererExemples('mireille');
});
afterEach(cleanup);

/** The local store, except that the host refuses every deletion without a word. */
const sourceRefusantSuppressions = (): SourceFiches => ({
  ...sourceLocale('mireille', false),
  supprimerFiches: async () => ({ ok: false }),
});

describe('banner message', () => {
  it('leaves with its save: the next form opens without it and shows its own errors alone', async () => {
    const { utilisateur } = monter();
    await screen.findByText('3 éléments (exemples)');
    await utilisateur.click(screen.getAllByTestId('modifier-ligne-module1')[0]);
    await utilisateur.type(champ('nom_client'), ' bis');
    await utilisateur.click(screen.getByTestId('bouton-enregistrer'));
    await waitFor(() => expect(message()).toBe('Modifications enregistrées.'));

    await utilisateur.click(screen.getByTestId('ajouter-module1'));
    expect(message()).toBeNull();
    await utilisateur.click(screen.getByTestId('bouton-enregistrer'));
    expect(document.querySelectorAll('.velmor-error').length).toBeGreaterThan(0);
    expect(message()).toBeNull();
  });

  it("keeps a refused deletion's message through a search, until the user opens a sheet", async () => {
    const { utilisateur } = monter({ source: sourceRefusantSuppressions() });
    await screen.findByText('3 éléments (exemples)');
    await utilisateur.click(screen.getByRole('checkbox', { name: 'Sélectionner SCP-CTR-001' }));
    await utilisateur.click(screen.getByRole('button', { name: 'Supprimer (1)' }));
    await utilisateur.click(screen.getByTestId('confirmer-suppression'));
    await waitFor(() => expect(message()).toBe("Suppression refusée par l'appareil maître."));
    expect(screen.getByTestId('message-info-module').className).toContain('echec');

    await utilisateur.type(screen.getByTestId('recherche-module1'), 'scp');
    expect(message()).toBe("Suppression refusée par l'appareil maître.");
    await utilisateur.click(screen.getAllByRole('button', { name: /^Ouvrir / })[0]);
    expect(screen.getByTestId('fiche-module1')).toBeTruthy();
    expect(message()).toBeNull();
  });
});

describe('page position', () => {
  it('opens a sheet at the top of the page and returns to where the page and the list were', async () => {
    const { utilisateur } = monter({ telephone: true });
    await screen.findByText('3 éléments (exemples)');
    const defilement = screen.getByTestId('liste-module1').parentElement!;
    defilement.scrollTop = 88;
    window.scrollTo(0, 640);

    await utilisateur.click(within(screen.getByTestId('liste-module1')).getByText('SCP-CTR-003'));
    expect(screen.getByRole('heading', { name: `Fiche ${module1.objetCentral} — SCP-CTR-003` })).toBeTruthy();
    expect(window.scrollY).toBe(0);

    await utilisateur.click(screen.getByTestId('btn-retour-vue-module'));
    expect(window.scrollY).toBe(640);
    expect(screen.getByTestId('liste-module1').parentElement!.scrollTop).toBe(88);
  });
});
