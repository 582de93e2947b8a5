import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { afterEach, describe, expect, it } from 'vitest';
import { creerPileRetour, FournisseurPileRetour } from '../../ui/retour';
import { declarerChamp } from '../catalogue/natures';
import { ChampDate } from './ChampDate';
import { decalageDansFenetre, grilleMois } from './calendrier';

afterEach(cleanup);

const champ = declarerChamp({ cle: 'date_debut', libelle: 'Date début', type: 'date', obligatoire: true });
const horloge = () => new Date(2026, 10, 20, 9, 30);

function Temoin({ initiale = '', erreurSauvegarde, tentative }: { initiale?: string; erreurSauvegarde?: string; tentative?: number }) {
  const [valeur, setValeur] = useState(initiale);
  return (
    <div>
      <ChampDate champ={champ} valeur={valeur} surChangement={setValeur} erreurSauvegarde={erreurSauvegarde} tentative={tentative} horloge={horloge} />
      <button type="button">ailleurs</button>
    </div>
  );
}

const saisie = () => screen.getByTestId('champ-date_debut') as HTMLInputElement;
const erreur = () => screen.queryByTestId('erreur-date-date_debut')?.textContent ?? null;
const annee = () => (screen.getByTestId('cal-annee-date_debut') as HTMLSelectElement).value;
const calendrierOuvert = () => screen.queryByRole('dialog', { name: 'Calendrier Date début' }) !== null;

describe('date field', () => {
  it('masks typing, reports an impossible date once complete and a missing one on leaving', async () => {
    const utilisateur = userEvent.setup();
    render(<Temoin />);
    expect([saisie().placeholder, saisie().maxLength, saisie().dataset.dateFr]).toEqual(['JJ/MM/AAAA', 10, '1']);
    await utilisateur.type(saisie(), '3102');
    expect([saisie().value, erreur()]).toEqual(['31/02', null]);
    await utilisateur.type(saisie(), '2026');
    expect([saisie().value, erreur()]).toEqual(['31/02/2026', "La date 31/02/2026 n'existe pas dans le calendrier."]);
    expect(saisie().getAttribute('aria-invalid')).toBe('true');
    await utilisateur.clear(saisie());
    await utilisateur.click(screen.getByText('ailleurs'));
    expect(erreur()).toBe('La date est obligatoire (format JJ/MM/AAAA).');
  });

  it("shows the save attempt's message until the field checks itself again", async () => {
    const utilisateur = userEvent.setup();
    const { rerender } = render(<Temoin initiale="12/0" erreurSauvegarde="Format attendu : JJ/MM/AAAA (ex. 20/11/2026)." tentative={1} />);
    expect(erreur()).toBe('Format attendu : JJ/MM/AAAA (ex. 20/11/2026).');
    await utilisateur.type(saisie(), '3/2026');
    expect(erreur()).toBeNull();
    rerender(<Temoin initiale="12/0" erreurSauvegarde="Le champ « Date début » est obligatoire." tentative={2} />);
    expect(erreur()).toBe('Le champ « Date début » est obligatoire.');
  });

  it('selects the day, month or year under the caret on double-click', () => {
    render(<Temoin initiale="20/11/2026" />);
    for (const [curseur, selection] of [
      [1, [0, 2]],
      [4, [3, 5]],
      [8, [6, 10]],
    ] as const) {
      saisie().setSelectionRange(curseur, curseur);
      fireEvent.doubleClick(saisie());
      expect([saisie().selectionStart, saisie().selectionEnd]).toEqual(selection);
    }
  });

  it('opens the calendar on the month of a valid value, bounds the decades and sets a chosen day', async () => {
    const utilisateur = userEvent.setup();
    render(<Temoin initiale="15/06/1990" />);
    await utilisateur.click(screen.getByRole('button', { name: 'Ouvrir le calendrier pour Date début' }));
    expect(screen.getByRole('dialog', { name: 'Calendrier Date début' })).toBeTruthy();
    expect([(screen.getByTestId('cal-mois-date_debut') as HTMLSelectElement).value, annee()]).toEqual(['6', '1990']);
    expect(screen.getByRole('gridcell', { name: '15/06/1990' }).getAttribute('aria-selected')).toBe('true');
    for (let i = 0; i < 10; i++) await utilisateur.click(screen.getByTestId('cal-decennie-moins-date_debut'));
    expect(annee()).toBe('1920');
    for (let i = 0; i < 14; i++) await utilisateur.click(screen.getByTestId('cal-decennie-plus-date_debut'));
    expect(annee()).toBe('2050');
    await utilisateur.selectOptions(screen.getByTestId('cal-annee-date_debut'), '2028');
    await utilisateur.selectOptions(screen.getByTestId('cal-mois-date_debut'), '2');
    await utilisateur.click(screen.getByRole('gridcell', { name: '29/02/2028' }));
    expect([saisie().value, erreur(), calendrierOuvert()]).toEqual(['29/02/2028', null, false]);
  });

  it("opens on today's month for an invalid value and sets today", async () => {
    const utilisateur = userEvent.setup();
    render(<Temoin initiale="31/02/2026" />);
    await utilisateur.click(screen.getByTestId('calendrier-date_debut'));
    expect(annee()).toBe('2026');
    expect((screen.getByTestId('cal-mois-date_debut') as HTMLSelectElement).value).toBe('11');
    await utilisateur.click(screen.getByRole('button', { name: "Aujourd'hui" }));
    expect([saisie().value, calendrierOuvert()]).toEqual(['20/11/2026', false]);
  });

  it('closes on Escape, a press outside, and the back action', async () => {
    const utilisateur = userEvent.setup();
    const pile = creerPileRetour();
    render(
      <FournisseurPileRetour value={pile}>
        <Temoin initiale="20/11/2026" />
      </FournisseurPileRetour>,
    );
    const bouton = screen.getByTestId('calendrier-date_debut');
    expect(pile.sommet()).toBeNull();
    await utilisateur.click(bouton);
    await utilisateur.keyboard('{Escape}');
    expect(calendrierOuvert()).toBe(false);
    await utilisateur.click(bouton);
    await utilisateur.click(screen.getByText('ailleurs'));
    expect(calendrierOuvert()).toBe(false);
    await utilisateur.click(bouton);
    expect(pile.sommet()).toBe('calendrier');
    let ferme = false;
    act(() => {
      ferme = pile.fermerSommet();
    });
    expect([ferme, calendrierOuvert(), pile.sommet()]).toEqual([true, false, null]);
  });

  it('is driven by the keyboard alone: opens on the chosen day, moves across months, picks with Enter, closes with Escape', async () => {
    const utilisateur = userEvent.setup();
    render(<Temoin initiale="30/11/2026" />);
    const bouton = screen.getByRole('button', { name: 'Ouvrir le calendrier pour Date début' });
    bouton.focus();
    await utilisateur.keyboard('{Enter}');
    expect(document.activeElement).toBe(screen.getByRole('gridcell', { name: '30/11/2026' }));
    const arretsTab = () =>
      screen
        .getAllByRole('gridcell')
        .filter((jour) => jour.tabIndex === 0)
        .map((jour) => jour.getAttribute('aria-label'));
    expect(arretsTab()).toEqual(['30/11/2026']);

    await utilisateur.keyboard('{ArrowRight}');
    expect(screen.getByRole('grid').getAttribute('aria-label')).toBe('Décembre 2026');
    expect(document.activeElement).toBe(screen.getByRole('gridcell', { name: '01/12/2026' }));
    expect(arretsTab()).toEqual(['01/12/2026']);
    await utilisateur.keyboard('{ArrowDown}{PageDown}');
    expect(document.activeElement).toBe(screen.getByRole('gridcell', { name: '08/01/2027' }));
    await utilisateur.keyboard('{Enter}');
    expect([saisie().value, calendrierOuvert(), document.activeElement]).toEqual(['08/01/2027', false, bouton]);

    await utilisateur.keyboard(' ');
    expect(document.activeElement).toBe(screen.getByRole('gridcell', { name: '08/01/2027' }));
    await utilisateur.keyboard('{Shift>}{PageUp}{/Shift}');
    expect(document.activeElement).toBe(screen.getByRole('gridcell', { name: '08/01/2026' }));
    await utilisateur.keyboard('{Escape}');
    expect([saisie().value, calendrierOuvert(), document.activeElement]).toEqual(['08/01/2027', false, bouton]);
  });

  it('keeps the lists and decade buttons for the keyboard, and closes when Tab leaves the field', async () => {
    const utilisateur = userEvent.setup();
    render(<Temoin initiale="20/11/2026" />);
    await utilisateur.click(screen.getByTestId('calendrier-date_debut'));
    for (let i = 0; i < 4; i++) await utilisateur.tab({ shift: true }); // +10a, the year, the month, -10a
    expect(document.activeElement).toBe(screen.getByTestId('cal-decennie-moins-date_debut'));
    await utilisateur.tab({ shift: true }); // the calendar button: still in the field
    expect([document.activeElement, calendrierOuvert()]).toEqual([screen.getByTestId('calendrier-date_debut'), true]);
    await utilisateur.tab();
    await utilisateur.tab();
    await utilisateur.selectOptions(screen.getByTestId('cal-mois-date_debut'), '2');
    // The month changed from its list keeps the focus there; the grid shows February on the same day.
    expect(document.activeElement).toBe(screen.getByTestId('cal-mois-date_debut'));
    expect(
      screen
        .getAllByRole('gridcell')
        .filter((jour) => jour.tabIndex === 0)
        .map((jour) => jour.getAttribute('aria-label')),
    ).toEqual(['20/02/2026']);
    await utilisateur.tab(); // year list
    await utilisateur.tab(); // +10a
    await utilisateur.tab(); // the keyboard's day
    expect(document.activeElement).toBe(screen.getByRole('gridcell', { name: '20/02/2026' }));
    for (const nom of ["Aujourd'hui", 'Système', 'Fermer']) {
      await utilisateur.tab();
      expect(document.activeElement).toBe(screen.getByRole('button', { name: nom }));
    }
    await utilisateur.tab();
    expect([calendrierOuvert(), document.activeElement]).toEqual([false, screen.getByText('ailleurs')]);
    expect(saisie().value).toBe('20/11/2026');
  });

  it('takes the platform picker choice', () => {
    render(<Temoin />);
    fireEvent.change(screen.getByTestId('datepicker-date_debut'), { target: { value: '2027-01-05' } });
    expect(saisie().value).toBe('05/01/2027');
  });

  it.each([
    // field's left edge, panel width, window width → sideways shift
    [100, 340, 1200, 0],
    [1000, 340, 1200, -148], // would end at 1340: its right edge comes back to 1192
    [700, 340, 820, -228],
    [-20, 340, 820, 28], // a field scrolled past the left edge
    [0, 374, 390, 8], // wider than the room between the margins: the left edge stays in sight
  ])('moves a panel from %i px, %i px wide, in a %i px window by %i px', (gauche, largeur, fenetre, decalage) => {
    expect(decalageDansFenetre(gauche, largeur, fenetre)).toBe(decalage);
  });

  it('starts weeks on Monday', () => {
    // 1 November 2026 is a Sunday: six empty cells before it.
    expect(grilleMois({ annee: 2026, mois: 11 }).slice(0, 7)).toEqual([null, null, null, null, null, null, 1]);
    expect(grilleMois({ annee: 2028, mois: 2 }).filter((jour) => jour !== null)).toHaveLength(29);
  });
});
