// The banner as a screen shows it: nothing without a text, the text read as a status, the outcome in its
// look, and "Fermer" only where the screen offers it, named as the screen asks.

import { cleanup, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { BandeauMessage } from './BandeauMessage';
import type { Annonce } from './useMessage';

afterEach(cleanup);

describe('message banner', () => {
  it.each<[string, Annonce | null]>([
    ['no message', null],
    ['an empty text', { texte: '', issue: null }],
  ])('shows nothing for %s', (_cas, annonce) => {
    render(<BandeauMessage annonce={annonce} testId="message-parametres" fermeture={{ surFermer: () => undefined }} />);
    expect(screen.queryByTestId('message-parametres')).toBeNull();
    expect(screen.queryByRole('button')).toBeNull();
  });

  it.each<[string, Annonce, boolean, string]>([
    ['a success', { texte: 'Enregistrement créé avec succès.', issue: 'reussite' }, false, 'velmor-bandeau reussite'],
    ['a failure', { texte: 'Enregistrement non appliqué.', issue: 'echec' }, false, 'velmor-bandeau echec'],
    ['a text alone, in a card', { texte: 'Partage Wi-Fi local arrêté.', issue: null }, true, 'velmor-bandeau dans-carte'],
  ])('reads %s as a status, drawn by its outcome and place', (_cas, annonce, dansCarte, classes) => {
    render(<BandeauMessage annonce={annonce} testId="message-equipe" dansCarte={dansCarte} />);
    const bandeau = screen.getByRole('status');
    expect(bandeau.dataset.testid).toBe('message-equipe');
    expect(bandeau.className).toBe(classes);
    expect(bandeau.textContent).toBe(annonce.texte);
  });

  it.each([
    ['framed, named "Fermer"', { libelle: undefined, plat: false }, 'Fermer', 'velmor-bouton'],
    ['flat, named after what it closes', { libelle: 'Fermer le message', plat: true }, 'Fermer le message', 'velmor-bouton-icone'],
  ])('closes on its button, %s', async (_cas, { libelle, plat }, nom, classe) => {
    const surFermer = vi.fn();
    render(<BandeauMessage annonce={{ texte: 'Visuel importé.', issue: null }} testId="message-parametres" fermeture={{ surFermer, libelle, plat }} />);
    const bouton = screen.getByRole('button', { name: nom });
    expect(bouton.className).toBe(classe);
    expect(bouton.textContent).toBe('Fermer');
    await userEvent.setup().click(bouton);
    expect(surFermer).toHaveBeenCalledTimes(1);
  });
});
