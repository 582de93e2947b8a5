// The frame's back request inside the workspace: one thing closed per request, in the workspace's order
// whatever the order things were opened in, and nothing registered once the list is bare (the frame then
// walks its history).

import { cleanup, screen } from '@testing-library/react';
import type userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { module1 } from '../core/catalogue/module1';
import { genererExemples } from '../core/stockage/exemples';
import { champ, monter, nouvelleFenetre } from './espaceDeTest.test-utils';

beforeEach(async () => {
  nouvelleFenetre();
  await genererExemples('mireille');
});
afterEach(cleanup);

type Utilisateur = ReturnType<typeof userEvent.setup>;

const dialogue = (nom: string) => screen.queryByRole('dialog', { name: nom });
const outils = () => screen.getByTestId('btn-outils-mobile').textContent;

describe('back inside the workspace', () => {
  it.each([
    [
      "a row's action sheet",
      'Actions — SCP-CTR-002',
      async (utilisateur: Utilisateur) => utilisateur.click(screen.getByRole('button', { name: 'Actions pour SCP-CTR-002' })),
    ],
    [
      'the deletion dialog',
      'Confirmer la suppression',
      async (utilisateur: Utilisateur) => {
        await utilisateur.click(screen.getByRole('checkbox', { name: 'Sélectionner SCP-CTR-001' }));
        await utilisateur.click(screen.getByRole('button', { name: 'Supprimer (1)' }));
      },
    ],
  ])('closes the tools drawer before %s opened after it', async (_, nom, ouvrir) => {
    const { utilisateur, retour } = monter({ telephone: true });
    await screen.findByText('3 éléments (exemples)');
    await utilisateur.click(screen.getByTestId('btn-outils-mobile'));
    await ouvrir(utilisateur);
    expect([outils(), dialogue(nom) !== null]).toEqual(['Outils ▴', true]);

    expect(await retour()).toBe(true);
    expect([outils(), dialogue(nom) !== null]).toEqual(['Outils ▾', true]);
    expect(await retour()).toBe(true);
    expect(dialogue(nom)).toBeNull();
    expect(await retour()).toBe(false);
  });

  it('closes a deletion dialog over the sheet, then the sheet', async () => {
    const { utilisateur, retour, onVueChange } = monter();
    await screen.findByText('3 éléments (exemples)');
    await utilisateur.click(screen.getAllByRole('button', { name: /^Ouvrir / })[0]);
    await utilisateur.click(screen.getByTestId('supprimer-fiche-module1'));

    expect(await retour()).toBe(true);
    expect(dialogue('Confirmer la suppression')).toBeNull();
    expect(screen.getByTestId('fiche-module1')).toBeTruthy();
    expect(await retour()).toBe(true);
    expect(screen.getByTestId('liste-module1')).toBeTruthy();
    expect(onVueChange).toHaveBeenLastCalledWith('liste', module1.nom);
    expect(await retour()).toBe(false);
  });

  it('leaves an unchanged form at once, and a changed one only after its calendar and the unsaved-changes dialog', async () => {
    const { utilisateur, retour, pile } = monter();
    await screen.findByText('3 éléments (exemples)');
    await utilisateur.click(screen.getAllByTestId('modifier-ligne-module1')[0]);
    expect(await retour()).toBe(true);
    expect(screen.getByTestId('liste-module1')).toBeTruthy();

    await utilisateur.click(screen.getAllByTestId('modifier-ligne-module1')[0]);
    await utilisateur.type(champ('nom_client'), ' bis');
    await utilisateur.click(screen.getByTestId('calendrier-date_debut'));
    expect(pile.sommet()).toBe('calendrier');
    expect(await retour()).toBe(true);
    expect([dialogue('Calendrier Date début'), dialogue('Modifications non enregistrées')]).toEqual([null, null]);
    expect(await retour()).toBe(true);
    expect(dialogue('Modifications non enregistrées')).not.toBeNull();
    expect(await retour()).toBe(true);
    expect(dialogue('Modifications non enregistrées')).toBeNull();
    expect(champ('nom_client').value).toMatch(/ bis$/);
  });
});
