import { act, cleanup, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import App from './App';

afterEach(cleanup);

function demarrageManuel() {
  let terminer!: () => void;
  let echouer!: (raison: unknown) => void;
  const promesse = new Promise<void>((resolve, reject) => {
    terminer = resolve;
    echouer = reject;
  });
  return { demarrer: () => promesse, terminer, echouer };
}

describe('App', () => {
  it('shows the loading text until the start-up ends, then the home screen', async () => {
    const demarrage = demarrageManuel();
    render(<App demarrer={demarrage.demarrer} />);
    expect(screen.getByRole('status').textContent).toBe('Chargement…');
    expect(screen.queryByTestId('accueil-provisoire')).toBeNull();

    await act(async () => demarrage.terminer());
    expect(screen.queryByRole('status')).toBeNull();
    expect(screen.getByRole('heading', { level: 1 }).textContent).toBe('VELMOR Studio CM Pro');
  });

  it('says why when the start-up fails', async () => {
    const demarrage = demarrageManuel();
    render(<App demarrer={demarrage.demarrer} />);
    await act(async () => demarrage.echouer(new Error('Base locale inaccessible')));
    expect(screen.getByRole('alert').textContent).toBe('Échec du démarrage : Base locale inaccessible');
  });
});
