// For the workspace's screen tests: the signed-in contexts, a fixed clock, the workspace mounted inside a
// back stack of its own (the frame's part), and the queries the tests read the screen with.

import { act, fireEvent, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { vi } from 'vitest';
import { creerPileRetour, FournisseurPileRetour } from '../ui/retour';
import { baseVierge } from '../core/stockage/baseDeTest.test-utils';
import type { ContexteEspace, ProprietesEspace } from './contexte';
import { EspaceModule } from './EspaceModule';
import { oublierMagasinsDeModule } from '../ui/magasin/magasins.test-utils';

export const proprietaire: ContexteEspace = {
  utilisateur: 'mireille',
  droits: { peutEcrire: true, peutSupprimer: true },
  devise: 'FCFA',
  nomOrganisme: 'Agence Kanza',
  modeFormation: false,
};
export const lecteur: ContexteEspace = { ...proprietaire, utilisateur: 'paul', droits: { peutEcrire: false, peutSupprimer: false } };
export const horloge = () => new Date(2026, 10, 20, 9, 30);

/** An empty store, no drafts, and no remembered list state: a new window. */
export function nouvelleFenetre(): void {
  baseVierge();
  localStorage.clear();
  oublierMagasinsDeModule();
}

/** Mounts `module1` on the desktop layout for its owner, unless `proprietes` says otherwise. */
export function monter(proprietes: Partial<ProprietesEspace> = {}) {
  const rappels = { onDonneesModifiees: vi.fn(), onVueChange: vi.fn(), onDirtyChange: vi.fn() };
  const pile = creerPileRetour();
  let ferme = false;
  const resultat = render(
    <FournisseurPileRetour value={pile}>
      <button type="button" onClick={() => (ferme = pile.fermerSommet())}>
        Retour du cadre
      </button>
      <EspaceModule moduleId="module1" contexte={proprietaire} horloge={horloge} telephone={false} {...rappels} {...proprietes} />
    </FournisseurPileRetour>,
  );
  /**
   * The frame's back request: true when something of the workspace was closed. Raised by a click event
   * alone, as a device's back key does: no press outside an open calendar, no focus taken from the field
   * being typed in.
   */
  const retour = async (): Promise<boolean> => {
    ferme = false;
    fireEvent.click(screen.getByRole('button', { name: 'Retour du cadre' }));
    await act(async () => {});
    return ferme;
  };
  return { ...rappels, ...resultat, pile, retour, utilisateur: userEvent.setup() };
}

export const compte = () => screen.getByText(/^\d+ éléments?/).textContent;
export const indicateurs = () =>
  within(screen.getByRole('list', { name: 'Indicateurs' }))
    .getAllByRole('listitem')
    .map((carte) => carte.textContent);
export const premieresCellules = () =>
  within(screen.getByTestId('liste-module1'))
    .getAllByRole('row')
    .slice(1)
    .map((ligne) => ligne.querySelectorAll('td')[1]?.textContent);
export const message = () => screen.queryByTestId('message-info-module')?.querySelector('span')?.textContent ?? null;
export const champ = (cle: string) => screen.getByTestId(`champ-${cle}`) as HTMLInputElement;
