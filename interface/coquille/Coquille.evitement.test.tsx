// The link that takes the keyboard past the frame's bars to the screen itself.

import { cleanup, render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, expect, it } from 'vitest';
import type { Compte } from '../accounts/identification/compte';
import { structureParDefaut } from '../core/structure/structure';
import { baseVierge } from '../core/stockage/baseDeTest.test-utils';
import { SessionMaitre } from './SessionMaitre';

beforeEach(() => {
  baseVierge();
  localStorage.clear();
});
afterEach(cleanup);

const proprietaire: Compte = {
  id: 'id-proprietaire',
  identifiant: 'proprietaire',
  nom_affiche: 'proprietaire',
  nom_complet: 'Awa Ngoma',
  role: 'proprietaire',
  sel_hex: '',
  pin_hash_hex: '',
  actif: true,
  cree_le: '2026-11-20T08:00:00.000Z',
};

it('is the first Tab stop and takes the focus to the main area, whose first control comes next', async () => {
  render(<SessionMaitre demarrage={{ comptes: [proprietaire], structure: structureParDefaut(), decision: { etat: 'deverrouille', compte: proprietaire } }} />);
  await waitFor(() => expect(screen.getByTestId('kpi-total-fiches').textContent).not.toBe('…'));
  const utilisateur = userEvent.setup();

  await utilisateur.tab();
  const lien = screen.getByRole('link', { name: 'Aller au contenu principal' });
  expect(document.activeElement).toBe(lien);
  await utilisateur.keyboard('{Enter}');
  const principal = screen.getByRole('main');
  expect(document.activeElement).toBe(principal);
  await utilisateur.tab();
  expect(principal.contains(document.activeElement) && document.activeElement !== principal).toBe(true);
  expect(window.location.hash).toBe('');
});
