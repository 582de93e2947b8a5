import { cleanup, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ajouterJournal } from '../journal/journal';
import { ecrireDansTransaction } from '../stockage/base';
import { baseVierge, journalComplet } from '../stockage/baseDeTest.test-utils';
import { TABLE_JOURNAL } from '../stockage/schema';
import { EcranJournal } from './EcranJournal';
import { horodatageAffiche } from './format';

beforeEach(baseVierge);
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

const lignes = () => within(screen.getByRole('table')).getAllByRole('row').slice(1);
const cellules = (ligne: HTMLElement) =>
  within(ligne)
    .getAllByRole('cell')
    .map((cellule) => cellule.textContent);

describe('journal screen', () => {
  it('shows an empty journal as intact with 0 entries', async () => {
    render(<EcranJournal />);
    await userEvent.click(screen.getByTestId('btn-verifier-journal'));
    expect((await screen.findByTestId('resultat-journal')).textContent).toBe('Chaîne SHA-256 intacte (0 entrées).');
    expect(lignes()).toEqual([]);
  });

  it('lists the 80 newest entries newest first, with short stamps and hashes, and reports an altered entry', async () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date('2026-11-20T08:15:30.123Z'));
    for (let n = 0; n < 82; n++) {
      await ajouterJournal('mireille', 'CREATION', `module1_contrats:id-${n}`, `version=${n}`);
      vi.advanceTimersByTime(1000);
    }
    render(<EcranJournal />);
    await screen.findByText('module1_contrats:id-81');
    const affichees = lignes();
    expect(affichees.length).toBe(80);
    const [derniere] = (await journalComplet()).slice(-1);
    expect(cellules(affichees[0])).toEqual(['2026-11-20 08:16:51', 'mireille', 'CREATION', 'module1_contrats:id-81', derniere.hash_courant.slice(0, 12)]);
    expect(cellules(affichees[79])[3]).toBe('module1_contrats:id-2');

    const utilisateur = userEvent.setup({ advanceTimers: vi.advanceTimersByTime.bind(vi) });
    await utilisateur.click(screen.getByTestId('btn-verifier-journal'));
    expect((await screen.findByTestId('resultat-journal')).textContent).toBe('Chaîne SHA-256 intacte (82 entrées).');

    const cinquieme = (await journalComplet())[5];
    await ecrireDansTransaction([TABLE_JOURNAL], (t) => t.objectStore(TABLE_JOURNAL).put({ ...cinquieme, details: 'version=999' }));
    await utilisateur.click(screen.getByTestId('btn-verifier-journal'));
    await vi.waitFor(() => expect(screen.getByTestId('resultat-journal').textContent).toBe("Anomalie détectée à l'index 5."));
    expect(lignes().length).toBe(80); // the list is not re-read by a check
  });

  it.each([
    ['2026-11-20T08:15:30.123Z', '2026-11-20 08:15:30'],
    ['', ''],
    [undefined, ''],
  ])('shows the stamp %s as "%s"', (horodatage, attendu) => {
    expect(horodatageAffiche(horodatage)).toBe(attendu);
  });
});
