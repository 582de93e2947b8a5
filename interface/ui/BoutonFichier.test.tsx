// The file picker button: the chosen file reaches the screen, the same file chosen again is a new choice,
// and while an action runs the picker waits.

import { cleanup, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { BoutonFichier } from './BoutonFichier';

afterEach(cleanup);

const fichierCsv = () => new File(['Nom;Statut\nAwa;Actif\n'], 'contrats.csv', { type: 'text/csv' });

describe('file picker button', () => {
  it('hands over each chosen file, the same one again included, and is named by its text', async () => {
    const surFichier = vi.fn();
    render(<BoutonFichier libelle="Importer CSV" accept=".csv,text/csv" testId="csv-import-module1" surFichier={surFichier} />);
    const selecteur = screen.getByLabelText('Importer CSV') as HTMLInputElement;
    expect(selecteur.dataset.testid).toBe('csv-import-module1');
    const fichier = fichierCsv();
    const utilisateur = userEvent.setup();
    await utilisateur.upload(selecteur, fichier);
    expect(selecteur.value).toBe('');
    await utilisateur.upload(selecteur, fichier);
    expect(surFichier.mock.calls).toEqual([[fichier], [fichier]]);
  });

  it('waits while an action runs, and says so', async () => {
    const surFichier = vi.fn();
    render(
      <BoutonFichier
        libelle="Importer paquet sync (.json)"
        accept="application/json"
        testId="input-importer-paquet-sync"
        testIdBouton="label-importer-paquet-sync"
        inactif
        surFichier={surFichier}
      />,
    );
    const selecteur = screen.getByTestId('input-importer-paquet-sync') as HTMLInputElement;
    expect(selecteur.disabled).toBe(true);
    expect(screen.getByTestId('label-importer-paquet-sync').classList.contains('inactif')).toBe(true);
    await userEvent.setup().upload(selecteur, fichierCsv());
    expect(surFichier).not.toHaveBeenCalled();
  });
});
