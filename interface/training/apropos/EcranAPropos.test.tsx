import { cleanup, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { EcranAPropos } from './EcranAPropos';

afterEach(cleanup);

describe('about screen', () => {
  it('presents the product, its public version, the support line and the portal as text', () => {
    render(<EcranAPropos />);
    expect(screen.getByRole('heading', { level: 2 }).textContent).toBe('À propos — VELMOR Studio CM Pro');
    expect(screen.getByText('Version publique 1.0.1')).toBeTruthy();
    expect(screen.getByAltText('Logo HDR VELMOR Studio CM Pro').getAttribute('src')).toBe('/medias/logos/favicon.svg');
    expect(screen.getByText(/^Pilotez hors ligne votre activité de community manager indépendant/)).toBeTruthy();
    expect(screen.getByTestId('coordonnees-apropos').textContent).toBe(
      'Version publique : 1.0.1Assistance officielle VELMOR (WhatsApp) : +225 07 00 00 00 00Portail officiel : www.velmor-studio.cg',
    );
    expect(document.querySelectorAll('a, [href]')).toHaveLength(0);
  });

  it("shows the maker's card with the signatory and the embedded artwork", () => {
    render(<EcranAPropos />);
    const carte = screen.getByTestId('editeur-apropos');
    expect([...carte.querySelectorAll('div, p')].filter((e) => e.children.length === 0).map((e) => e.textContent)).toEqual([
      'Éditeur officiel',
      "L'excellence numérique au service des community managers.",
      'POUR VELMOR',
      'Directeur Général',
      '',
      'Arnaud-Christ MBEMBA',
    ]);
    // Drawn from the bundle, never fetched: the screen shows the same artwork offline.
    for (const texte of ['Logo officiel VELMOR', 'Signature manuscrite officielle VELMOR', 'Cachet circulaire officiel VELMOR']) {
      expect(screen.getByAltText(texte).getAttribute('src'), texte).toMatch(/^data:image\/png;base64,/);
    }
  });
});
