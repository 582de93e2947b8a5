// The post calendar in its workspace, driven as a user drives it: the view switch remembered per
// account, the posts on their days, a post opened, moved with the keyboard through its day's panel and
// with the pointer by drag and drop, "+N" on a full day, the week, and the list's search applied.

import { cleanup, fireEvent, screen, waitFor, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import type { Fiche } from '../../core/catalogue/types';
import { enregistrerFiche } from '../../core/stockage/enregistrement';
import { genererExemples, idExemple } from '../../core/stockage/exemples';
import { lireFiche } from '../../core/stockage/lecture';
import { lecteur, message, monter, nouvelleFenetre, proprietaire } from '../espaceDeTest.test-utils';

beforeEach(async () => {
  nouvelleFenetre();
  await genererExemples('mireille');
});
afterEach(cleanup);

const TABLE = 'calendrier_editorial_cm';
const jour = (date: string) => screen.getByTestId(`jour-calendrier-${date}`);
const postsDu = (date: string) =>
  within(jour(date))
    .queryAllByRole('button', { name: /^Ouvrir la fiche/ })
    .map((b) => b.textContent);
const titre = () => screen.getByTestId('titre-calendrier').textContent;
const vue = (nom: 'Liste' | 'Mois' | 'Semaine') => screen.getByRole('button', { name: nom });

async function mois(proprietes = {}) {
  const monte = monter({ moduleId: 'module2', ...proprietes });
  await screen.findByTestId('liste-module2');
  await monte.utilisateur.click(vue('Mois'));
  return monte;
}

describe('the month', () => {
  it('shows the posts on their days, today marked, the neighbouring days too; the choice is remembered per account', async () => {
    const { unmount } = await mois();
    expect(titre()).toBe('novembre 2026');
    expect(vue('Mois').getAttribute('aria-pressed')).toBe('true');
    expect([postsDu('29/11/2026'), postsDu('30/11/2026'), postsDu('02/12/2026'), postsDu('01/12/2026')]).toEqual([
      ['● Multi Restaurant Vu Dudeviv Express'],
      ['◕ TT Maître Ludovic'],
      ['◑ IG Boutique Vevar Uzov Brazza'],
      [],
    ]);
    expect(jour('20/11/2026').getAttribute('aria-current')).toBe('date');
    expect(
      within(screen.getByRole('list', { name: 'Légende des états' }))
        .getAllByRole('listitem')
        .map((li) => li.textContent),
    ).toEqual(['○ Script / Idée', '◔ En tournage / Design', '◑ Validation client', '◕ Programmé', '● Publié & Modéré']);
    unmount();

    monter({ moduleId: 'module2' });
    expect(await screen.findByTestId('titre-calendrier')).toBeTruthy();
    cleanup();
    monter({ moduleId: 'module2', contexte: lecteur });
    expect(await screen.findByTestId('liste-module2')).toBeTruthy();
    expect(vue('Liste').getAttribute('aria-pressed')).toBe('true');
  });

  it('follows the search of the list, and only the post calendar has it', async () => {
    const { utilisateur } = await mois();
    await utilisateur.type(screen.getByTestId('recherche-module2'), 'ludovic');
    expect([postsDu('29/11/2026'), postsDu('30/11/2026')]).toEqual([[], ['◕ TT Maître Ludovic']]);
    cleanup();
    monter({ moduleId: 'module1' });
    await screen.findByTestId('liste-module1');
    expect(screen.queryByRole('group', { name: 'Affichage des publications' })).toBeNull();
  });

  it('moves by month and comes back to today', async () => {
    const { utilisateur } = await mois();
    await utilisateur.click(screen.getByRole('button', { name: 'Mois suivant' }));
    expect(titre()).toBe('décembre 2026');
    await utilisateur.click(screen.getByRole('button', { name: 'Mois précédent' }));
    await utilisateur.click(screen.getByRole('button', { name: 'Mois précédent' }));
    expect(titre()).toBe('octobre 2026');
    await utilisateur.click(screen.getByRole('button', { name: "Aujourd'hui" }));
    expect(titre()).toBe('novembre 2026');
  });

  it('opens the sheet of a clicked post and comes back to the same month, on the post', async () => {
    const { utilisateur } = await mois();
    await utilisateur.click(screen.getByRole('button', { name: 'Mois suivant' }));
    await utilisateur.click(within(jour('02/12/2026')).getByRole('button', { name: /^Ouvrir la fiche POST-SCP-001/ }));
    expect(await screen.findByText('Fiche Publication — POST-SCP-001')).toBeTruthy();
    await utilisateur.click(screen.getByTestId('btn-retour-vue-module'));
    expect(titre()).toBe('décembre 2026');
    expect(document.activeElement).toBe(screen.getByTestId(`post-calendrier-${idExemple('module2', 1)}`));
  });
});

describe('moving a post', () => {
  it('with the keyboard: the day panel, "Déplacer au…", the date field; the list then shows the new date', async () => {
    const { utilisateur, onDonneesModifiees } = await mois();
    within(jour('30/11/2026'))
      .getByRole('button', { name: /^30\/11\/2026/ })
      .focus();
    await utilisateur.keyboard('{Enter}');
    const panneau = screen.getByRole('dialog', { name: 'Publications du lundi 30 novembre 2026' });
    within(panneau)
      .getByRole('button', { name: /^Déplacer POST-SCP-002/ })
      .focus();
    await utilisateur.keyboard('{Enter}');
    const champ = screen.getByTestId('champ-date_publication');
    expect(document.activeElement).toBe(champ);
    await utilisateur.clear(champ);
    await utilisateur.type(champ, '31112026{Enter}');
    expect(screen.getByTestId('erreur-date-date_publication').textContent).toBe("La date 31/11/2026 n'existe pas dans le calendrier.");
    await utilisateur.clear(champ);
    await utilisateur.type(champ, '18112026{Enter}');

    await waitFor(() => expect(message()).toBe('Modifications enregistrées : publication POST-SCP-002 déplacée au 18/11/2026.'));
    expect(screen.queryByRole('dialog')).toBeNull();
    expect([postsDu('18/11/2026'), postsDu('30/11/2026')]).toEqual([['◕ TT Maître Ludovic'], []]);
    expect(onDonneesModifiees).toHaveBeenCalled();
    const stockee = (await lireFiche(TABLE, idExemple('module2', 2)))!;
    expect([stockee.date_publication, stockee.version_enregistrement]).toEqual(['18/11/2026', 2]);

    await utilisateur.click(vue('Liste'));
    const ligne = within(screen.getByTestId('liste-module2')).getByText('POST-SCP-002').closest('tr')!;
    expect(ligne.textContent).toContain('18/11/2026');
  });

  it('by drag and drop onto another day', async () => {
    await mois();
    const donnees = new Map<string, string>();
    const transfert = {
      get types() {
        return [...donnees.keys()];
      },
      setData: (type: string, valeur: string) => donnees.set(type, valeur),
      getData: (type: string) => donnees.get(type) ?? '',
      effectAllowed: '',
      dropEffect: '',
    };
    const post = screen.getByTestId(`post-calendrier-${idExemple('module2', 3)}`);
    fireEvent.dragStart(post, { dataTransfer: transfert });
    fireEvent.dragOver(jour('25/11/2026'), { dataTransfer: transfert });
    expect(jour('25/11/2026').className).toContain('survol');
    fireEvent.drop(jour('25/11/2026'), { dataTransfer: transfert });

    await waitFor(() => expect(message()).toBe('Modifications enregistrées : publication POST-SCP-003 déplacée au 25/11/2026.'));
    expect(postsDu('25/11/2026')).toEqual(['● Multi Restaurant Vu Dudeviv Express']);
    expect((await lireFiche(TABLE, idExemple('module2', 3)))!.date_publication).toBe('25/11/2026');
  });

  it('is not offered to a reader: no drag, no "Déplacer au…"', async () => {
    const { utilisateur } = await mois({ contexte: { ...lecteur, utilisateur: 'mireille' } });
    expect(screen.getByTestId(`post-calendrier-${idExemple('module2', 2)}`).getAttribute('draggable')).toBe('false');
    await utilisateur.click(within(jour('30/11/2026')).getByRole('button', { name: /^30\/11\/2026/ }));
    expect(within(screen.getByRole('dialog')).queryByRole('button', { name: /^Déplacer/ })).toBeNull();
  });
});

describe('a full day and the week', () => {
  it('shows two posts and "+3" on a day of five; "+3" opens all five', async () => {
    for (let n = 1; n <= 5; n++) {
      const fiche: Fiche = {
        code_post: `POST-X-${n}`,
        date_publication: '10/11/2026',
        nom_marque: `Marque ${n}`,
        reseau_cible: 'Facebook Page',
        statut: 'Script / Idée',
      };
      await enregistrerFiche(TABLE, fiche, 'mireille');
    }
    const { utilisateur } = await mois({ contexte: proprietaire });
    expect(postsDu('10/11/2026')).toHaveLength(2);
    await utilisateur.click(within(jour('10/11/2026')).getByRole('button', { name: '3 autres publications le 10/11/2026' }));
    const panneau = screen.getByRole('dialog', { name: 'Publications du mardi 10 novembre 2026' });
    expect(within(panneau).getAllByRole('button', { name: /^Ouvrir la fiche POST-X-/ })).toHaveLength(5);
  });

  it('shows the week of the day, by week, with the status in words; on the phone as a list of days', async () => {
    const { utilisateur } = await mois();
    await utilisateur.click(vue('Semaine'));
    expect(titre()).toBe('Semaine du 16 au 22 novembre 2026');
    await utilisateur.click(screen.getByRole('button', { name: 'Semaine suivante' }));
    expect(titre()).toBe('Semaine du 23 au 29 novembre 2026');
    expect(postsDu('29/11/2026')).toEqual(['● Multi Restaurant Vu Dudeviv Express Publié & Modéré']);
    cleanup();
    monter({ moduleId: 'module2', telephone: true });
    expect((await screen.findByRole('list', { name: 'Semaine du 16 au 22 novembre 2026' })).className).toContain('liste');
  });
});
