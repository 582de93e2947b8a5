// The settings screen inside the owner's frame: the profile it edits is the session's.

import { cleanup, render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { SessionMaitre } from './SessionMaitre';
import { baseVierge } from '../core/stockage/baseDeTest.test-utils';
import type { Compte } from '../accounts/identification/compte';
import { enregistrerStructure, lireStructure } from '../core/structure/stockageStructure';
import { structureParDefaut } from '../core/structure/structure';

beforeEach(() => {
  baseVierge();
  localStorage.clear();
  sessionStorage.clear();
});
afterEach(cleanup);

const PROPRIETAIRE: Compte = {
  id: 'id-proprietaire',
  identifiant: 'Mireille',
  nom_affiche: 'Mireille',
  nom_complet: 'Mireille Kanza',
  role: 'proprietaire',
  sel_hex: '',
  pin_hash_hex: '',
  actif: true,
  cree_le: '2026-11-20T08:00:00.000Z',
};

/** Starts the interface as at launch: the profile read from the store, the owner unlocked, on the home. */
async function demarrer() {
  const structure = await lireStructure();
  render(<SessionMaitre demarrage={{ comptes: [PROPRIETAIRE], structure, decision: { etat: 'deverrouille', compte: PROPRIETAIRE } }} />);
  await waitFor(() => expect(screen.getByTestId('kpi-total-fiches').textContent).not.toBe('…'));
  return userEvent.setup();
}

const titreAccueil = () => screen.getByRole('heading', { level: 1 }).textContent;

describe('settings in the frame', () => {
  it('a name typed but not saved shows on the home at once, and is gone after a restart', async () => {
    await enregistrerStructure({ ...structureParDefaut(), nomOrganisme: 'Agence Kanza' }, 'Mireille');
    let utilisateur = await demarrer();
    await utilisateur.click(screen.getByTestId('bouton-parametres'));
    const nom = await screen.findByTestId('param-nom-org');
    await utilisateur.clear(nom);
    await utilisateur.type(nom, 'Studio Ndolo');
    await utilisateur.click(screen.getByTestId('nav-accueil'));
    expect(titreAccueil()).toBe('Tableau de bord — Studio Ndolo');
    cleanup();

    utilisateur = await demarrer();
    expect(titreAccueil()).toBe('Tableau de bord — Agence Kanza');
    await utilisateur.click(screen.getByTestId('bouton-parametres'));
    expect(((await screen.findByTestId('param-nom-org')) as HTMLInputElement).value).toBe('Agence Kanza');
  });
});
