// The list's alignment mode as its user works it: the "Alignement" toggle, targeting cells and headers,
// the toolbar's scope and values written at once to the module's stored layout, the reset, the phone
// layout, and the layout read again when the module is entered.

import { cleanup, fireEvent, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { CLE_MISES_EN_PAGE } from '../../documents/mise-en-page/stockagePreferences';
import { module1 } from '../../core/catalogue/module1';
import { genererExemples } from '../../core/stockage/exemples';
import { monter, nouvelleFenetre } from '../espaceDeTest.test-utils';

beforeEach(nouvelleFenetre);
afterEach(cleanup);

const bascule = () => screen.getByTestId('alignement-cellules-module1');
const cible = () => screen.getByTestId('align-cible-label').textContent;
const stocke = () => JSON.parse(localStorage.getItem(CLE_MISES_EN_PAGE) ?? '{}') as Record<string, unknown>;
const table = () => screen.getByTestId('liste-module1');
/** The body cells of one column, in list order. */
const colonne = (cle: string) => [...table().querySelectorAll<HTMLElement>(`td[data-cell-key$="::${cle}"]`)];
const entete = (cle: string) => table().querySelector<HTMLElement>(`th[data-col-key="${cle}"]`)!;
const bouton = (testId: string) => screen.getByTestId(testId) as HTMLButtonElement;

async function listeExemples() {
  await genererExemples('mireille');
  const monte = monter();
  await screen.findByText('3 éléments (exemples)');
  return monte;
}

describe('alignment mode of the list', () => {
  it('targets the first cell on switching on, and writes a cell style at once', async () => {
    const { utilisateur } = await listeExemples();
    expect(bascule().textContent).toBe('Alignement');
    expect(bascule().getAttribute('title')).toBe("Ajuster l'alignement horizontal, vertical et les marges de chaque cellule du tableau");
    expect(screen.queryByTestId('barre-alignement-cellules')).toBeNull();
    // Default styles: reference centred, amount to the right, padding of the normal density.
    const [premiere] = colonne('numero_contrat');
    expect([premiere.dataset.alignH, premiere.dataset.alignV, premiere.dataset.alignPad]).toEqual(['center', 'middle', 'normal']);
    expect(colonne('montant_total')[0].dataset.alignH).toBe('right');

    await utilisateur.click(bascule());
    expect(bascule().getAttribute('aria-pressed')).toBe('true');
    expect(table().classList.contains('mode-alignement')).toBe(true);
    expect(cible()).toBe('Ligne 1 · N° contrat');
    expect(premiere.classList.contains('cell-align-active')).toBe(true);
    expect(bouton('align-portee-cellule').getAttribute('aria-pressed')).toBe('true');
    expect(bouton('align-h-center').getAttribute('aria-pressed')).toBe('true');

    await utilisateur.click(bouton('align-h-right'));
    expect(colonne('numero_contrat').map((cellule) => cellule.dataset.alignH)).toEqual(['right', 'center', 'center']);
    expect(colonne('numero_contrat')[0].style.textAlign).toBe('right');
    expect(bouton('align-h-right').getAttribute('aria-pressed')).toBe('true');
    const id = colonne('numero_contrat')[0].dataset.cellKey;
    expect(stocke()).toEqual({ module1: { densiteGlobale: 'normal', colonnes: {}, cellules: { [id!]: { h: 'right' } } } });
    expect(bascule().textContent).toBe('Alignement (1)');
  });

  it('targets a header in scope Colonne instead of sorting, and a body cell in scope Cellule', async () => {
    const { utilisateur } = await listeExemples();
    const tri = within(entete('montant_total')).getByRole('button');
    expect(tri.getAttribute('title')).toBe('Cliquer pour trier (double-clic pour aligner)');
    await utilisateur.click(bascule());
    expect(tri.getAttribute('title')).toBe('Cliquer pour aligner cette colonne');

    await utilisateur.click(tri);
    expect(entete('montant_total').getAttribute('aria-sort')).toBeNull();
    expect(cible()).toBe('En-tête · Total contrat');
    expect(bouton('align-portee-colonne').getAttribute('aria-pressed')).toBe('true');
    await utilisateur.click(bouton('align-h-left'));
    expect(entete('montant_total').dataset.alignH).toBe('left');
    expect(colonne('montant_total').map((cellule) => cellule.dataset.alignH)).toEqual(['left', 'left', 'left']);

    // A cell entry then wins for that cell only.
    await utilisateur.click(colonne('montant_total')[1]);
    expect(cible()).toBe('Ligne 2 · Total contrat');
    expect(bouton('align-portee-cellule').getAttribute('aria-pressed')).toBe('true');
    await utilisateur.click(bouton('align-v-bottom'));
    await utilisateur.click(bouton('align-pad-confort'));
    expect(colonne('montant_total').map((cellule) => [cellule.dataset.alignH, cellule.dataset.alignV, cellule.dataset.alignPad])).toEqual([
      ['left', 'middle', 'normal'],
      ['left', 'bottom', 'confort'],
      ['left', 'middle', 'normal'],
    ]);
    expect(bascule().textContent).toBe('Alignement (2)');
  });

  it('keeps a header cell padding in scope Cellule on the header alone', async () => {
    const { utilisateur } = await listeExemples();
    await utilisateur.click(bascule());
    await utilisateur.click(within(entete('nom_client')).getByRole('button'));
    await utilisateur.click(bouton('align-portee-cellule'));
    await utilisateur.click(bouton('align-pad-compact'));
    expect(entete('nom_client').dataset.alignPad).toBe('compact');
    expect(colonne('nom_client').map((cellule) => cellule.dataset.alignPad)).toEqual(['normal', 'normal', 'normal']);
    expect((stocke().module1 as { cellules: object }).cellules).toEqual({ '__header__::nom_client': { pad: 'compact' } });
  });

  it('sorts once, not twice, when a header is double-clicked outside the mode, and targets that header', async () => {
    const { utilisateur } = await listeExemples();
    await utilisateur.dblClick(within(entete('montant_total')).getByRole('button'));
    expect(entete('montant_total').getAttribute('aria-sort')).toBe('ascending');
    expect(bascule().getAttribute('aria-pressed')).toBe('true');
    expect(cible()).toBe('En-tête · Total contrat');
  });

  it('switches the mode on and targets a cell on a double click, then resets the layout keeping the target', async () => {
    const { utilisateur } = await listeExemples();
    await utilisateur.dblClick(colonne('date_debut')[2]);
    expect(bascule().getAttribute('aria-pressed')).toBe('true');
    expect(cible()).toBe('Ligne 3 · Date début');
    await utilisateur.click(bouton('align-pad-compact'));
    await utilisateur.click(bouton('align-portee-colonne'));
    await utilisateur.click(bouton('align-h-left'));
    expect(bascule().textContent).toBe('Alignement (2)');

    await utilisateur.click(bouton('align-reset'));
    expect(bascule().textContent).toBe('Alignement');
    expect(stocke()).toEqual({ module1: { densiteGlobale: 'normal', colonnes: {}, cellules: {} } });
    expect(cible()).toBe('Ligne 3 · Date début');
    expect(colonne('date_debut')[2].dataset.alignH).toBe('center');

    // Switching off takes the toolbar away; the cells keep their styles.
    await utilisateur.click(bascule());
    expect(screen.queryByTestId('barre-alignement-cellules')).toBeNull();
    expect(table().classList.contains('mode-alignement')).toBe(false);
  });

  it('with nothing targeted only the paddings act, on the whole table', async () => {
    const { utilisateur } = monter();
    await screen.findByText(`Aucun élément enregistré dans ${module1.nom}.`);
    await utilisateur.click(bascule());
    expect(cible()).toBe('Cliquez sur une cellule du tableau');
    for (const valeur of ['left', 'center', 'right']) expect(bouton(`align-h-${valeur}`).disabled).toBe(true);
    for (const valeur of ['top', 'middle', 'bottom']) expect(bouton(`align-v-${valeur}`).disabled).toBe(true);
    expect(bouton('align-h-left').getAttribute('aria-pressed')).toBe('true');
    expect(bouton('align-v-middle').getAttribute('aria-pressed')).toBe('true');
    expect(bouton('align-pad-normal').getAttribute('aria-pressed')).toBe('true');
    await utilisateur.click(bouton('align-pad-compact'));
    expect(stocke()).toEqual({ module1: { densiteGlobale: 'compact', colonnes: {}, cellules: {} } });
    expect(bouton('align-pad-compact').getAttribute('aria-pressed')).toBe('true');
    expect(bascule().textContent).toBe('Alignement (1)');
  });

  it('reads the stored layout when the module is entered, and makes rows taller for a comfortable padding', async () => {
    await genererExemples('mireille');
    localStorage.setItem(
      CLE_MISES_EN_PAGE,
      JSON.stringify({
        module1: { densiteGlobale: 'confort', colonnes: { montant_total: { h: 'left', v: 'nulle' } }, cellules: {} },
        module2: { densiteGlobale: 'compact' },
      }),
    );
    monter();
    await screen.findByText('3 éléments (exemples)');
    expect(bascule().textContent).toBe('Alignement (2)');
    expect(colonne('montant_total').map((cellule) => [cellule.dataset.alignH, cellule.dataset.alignV, cellule.dataset.alignPad])).toEqual([
      ['left', 'middle', 'confort'],
      ['left', 'middle', 'confort'],
      ['left', 'middle', 'confort'],
    ]);
    expect(colonne('montant_total')[0].style.padding).toBe('14px 16px');
    expect((colonne('montant_total')[0].parentElement as HTMLElement).style.height).toBe('52px');
    cleanup();

    monter({ moduleId: 'module2' });
    await screen.findByTestId('module-module2');
    expect(screen.getByTestId('alignement-cellules-module2').textContent).toBe('Alignement (1)');
  });

  it('shows the full table on the phone layout while the mode is on', async () => {
    await genererExemples('mireille');
    const { utilisateur } = monter({ telephone: true });
    await screen.findByText('3 éléments (exemples)');
    expect(table().classList.contains('velmor-espace-table-telephone')).toBe(true);
    await utilisateur.click(screen.getByTestId('btn-outils-mobile'));
    await utilisateur.click(bascule());
    // Choosing a tool closes the drawer; the table is the desktop one, its six columns targetable.
    expect(screen.queryByTestId('alignement-cellules-module1')).toBeNull();
    expect(table().classList.contains('velmor-espace-table-telephone')).toBe(false);
    expect(table().querySelectorAll('th[data-col-key]')).toHaveLength(6);
    expect(cible()).toBe('Ligne 1 · N° contrat');
    fireEvent.click(colonne('reste_a_payer')[0]);
    expect(cible()).toBe('Ligne 1 · Reste dû');
    // No record sheet opened on the way.
    expect(screen.queryByTestId('fiche-module1')).toBeNull();

    await utilisateur.click(screen.getByTestId('btn-outils-mobile'));
    await utilisateur.click(bascule());
    expect(table().classList.contains('velmor-espace-table-telephone')).toBe(true);
  });
});
