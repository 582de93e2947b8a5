import { act, cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { creerPileRetour, FournisseurPileRetour } from '../../ui/retour';
import { demandeDeTest, lignesNumerotees, structureDeTest } from '../impression/demandeDeTest.test-utils';
import type { ProprietesVisualiseurA4 } from './proprietes';
import { VisualiseurA4 } from './VisualiseurA4';

afterEach(cleanup);

function proprietes(changements: Partial<ProprietesVisualiseurA4> = {}): ProprietesVisualiseurA4 {
  return {
    ...demandeDeTest(),
    orientation: 'portrait',
    typeDocument: 'liste',
    onChangerOrientation: vi.fn(),
    onImprimer: vi.fn(),
    onTelechargerPdf: vi.fn(),
    onFermer: vi.fn(),
    ...changements,
  };
}

function monter(changements: Partial<ProprietesVisualiseurA4> = {}) {
  const pile = creerPileRetour();
  const props = proprietes(changements);
  const vue = render(
    <FournisseurPileRetour value={pile}>
      <VisualiseurA4 {...props} />
    </FournisseurPileRetour>,
  );
  const redessiner = (autres: Partial<ProprietesVisualiseurA4>) =>
    vue.rerender(
      <FournisseurPileRetour value={pile}>
        <VisualiseurA4 {...props} {...autres} />
      </FournisseurPileRetour>,
    );
  return { props, pile, redessiner, utilisateur: userEvent.setup() };
}

const feuille = () => screen.getByTestId('apercu-feuille-a4');
const premieresCellules = () =>
  within(feuille())
    .queryAllByRole('row')
    .slice(1)
    .map((r) => r.firstElementChild?.textContent);
const texte = (testId: string) => screen.getByTestId(testId).textContent;

describe('VisualiseurA4', () => {
  it('cuts 40 portrait rows into pages of 16, 16 and 8, totals and signature on the last page only', async () => {
    const { utilisateur } = monter({ lignes: lignesNumerotees(40), ligneTotaux: ['TOTAL (40)', '820 000 FCFA'] });
    const dialogue = screen.getByRole('dialog', { name: 'Visualiseur PDF A4 : État — Contrats' });
    expect(dialogue.getAttribute('data-pdf-source')).toBe('a4-proportionnel');
    expect(dialogue.getAttribute('data-testid')).toBe('visualiseur-a4-interne');

    const pages: [string, number, string | null | undefined, boolean][] = [];
    for (let i = 0; i < 3; i++) {
      const cellules = premieresCellules();
      pages.push([texte('doc-page-ind')!, cellules.length, cellules[0], screen.queryByTestId('doc-a4-signature') !== null]);
      if (i < 2) await utilisateur.click(screen.getByTestId('doc-page-suiv'));
    }
    expect(pages).toEqual([
      ['Page 1 / 3', 16, 'Client 1', false],
      ['Page 2 / 3', 16, 'Client 17', false],
      ['Page 3 / 3', 9, 'Client 33', true],
    ]);
    expect(within(feuille()).getByTestId('doc-a4-totaux').textContent).toBe('TOTAL (40)820 000 FCFA');
    expect(screen.getByTestId<HTMLButtonElement>('doc-page-suiv').disabled).toBe(true);
    expect(within(feuille()).getByText('A4 Portrait · Page 3 / 3')).toBeTruthy();
    // Rows keep the fill of their place in the whole document: row 34 is even.
    expect(within(feuille()).getAllByRole('row')[2].className).toBe('zebre');
  });

  it('goes back to page 1 and fit-to-width when the orientation changes', async () => {
    const { utilisateur, props, redessiner } = monter({ lignes: lignesNumerotees(40) });
    await utilisateur.click(screen.getByTestId('doc-page-suiv'));
    await utilisateur.click(screen.getByTestId('doc-zoom-plus'));
    expect(screen.getByTestId('doc-zoom-fit').getAttribute('aria-pressed')).toBe('false');

    await utilisateur.click(screen.getByTestId('orientation-apercu-landscape'));
    expect(props.onChangerOrientation).toHaveBeenCalledWith('landscape');
    redessiner({ orientation: 'landscape' });

    expect(texte('doc-page-ind')).toBe('Page 1 / 4');
    expect(screen.getByTestId('doc-zoom-fit').getAttribute('aria-pressed')).toBe('true');
    expect(feuille().getAttribute('data-orientation')).toBe('landscape');
    expect(screen.getByTestId('orientation-apercu-landscape').getAttribute('aria-checked')).toBe('true');
    expect(within(feuille()).getByText('Format Paysage (A4 horizontal) (297 × 210 mm) · 2 colonnes')).toBeTruthy();
  });

  it('zooms by steps between 20 % and 200 %', async () => {
    const { utilisateur } = monter();
    for (let i = 0; i < 20; i++) await utilisateur.click(screen.getByTestId('doc-zoom-plus'));
    expect(texte('doc-zoom-pct')).toBe('200 %');
    for (let i = 0; i < 20; i++) await utilisateur.click(screen.getByTestId('doc-zoom-moins'));
    expect(texte('doc-zoom-pct')).toBe('20 %');
    await utilisateur.click(screen.getByTestId('doc-zoom-page'));
    expect(screen.getByTestId('doc-zoom-page').getAttribute('aria-pressed')).toBe('true');
  });

  it.each([
    ['Escape', (utilisateur: ReturnType<typeof userEvent.setup>) => utilisateur.keyboard('{Escape}')],
    ['"Retour"', (utilisateur: ReturnType<typeof userEvent.setup>) => utilisateur.click(screen.getByTestId('doc-btn-retour'))],
    ['"Fermer"', (utilisateur: ReturnType<typeof userEvent.setup>) => utilisateur.click(screen.getByTestId('fermer-apercu'))],
  ])('closes on %s', async (_, agir) => {
    const { utilisateur, props } = monter();
    await agir(utilisateur);
    expect(props.onFermer).toHaveBeenCalledTimes(1);
  });

  it("closes on the frame's back action", () => {
    const { pile, props } = monter();
    expect(pile.sommet()).toBe('ecran');
    act(() => void pile.fermerSommet());
    expect(props.onFermer).toHaveBeenCalledTimes(1);
  });

  it('shows values that look like markup as text', () => {
    const xss = '<img src=x onerror=alert(1)>';
    monter({
      titre: xss,
      reference: '</style><script>alert(2)</script>',
      lignes: [[xss, xss]],
      structure: structureDeTest({ nomOrganisme: xss, niveaux: [xss], mentionsDroite: xss, signataireNom: xss }),
    });
    expect(document.querySelectorAll('img, script').length).toBe(0);
    expect(within(feuille()).getAllByText(xss).length).toBeGreaterThanOrEqual(5);
    expect(screen.getByRole('heading', { name: xss }).getAttribute('title')).toBe(xss);
  });

  it("shows the organisation's extra lines, the label columns of a record sheet in bold, and no name line for a title alone", () => {
    monter({
      typeDocument: 'fiche',
      entetes: ['Rubrique', 'Information', 'Rubrique', 'Information'],
      lignes: [['Client', 'Awa', 'Montant', '1 FCFA']],
      ligneTotaux: undefined,
      structure: structureDeTest({ signataireTitre: 'Maître', signataireNom: '' }),
    });
    expect(within(feuille()).getByText('Direction commerciale')).toBeTruthy();
    expect(
      within(feuille())
        .getAllByRole('cell')
        .map((c) => c.className),
    ).toEqual(['libelle', '', 'libelle', '']);
    expect(within(screen.getByTestId('doc-a4-signature')).queryByText(/Maître/)).toBeNull();
  });

  it('shows a status while printing and clears it when the print is handed over', async () => {
    let finir = () => {};
    const onImprimer = vi.fn(() => new Promise<void>((resolve) => (finir = resolve)));
    monter({ orientation: 'landscape', onImprimer, statutOperation: 'Export PDF terminé.' });
    fireEvent.click(screen.getByTestId('apercu-imprimer'));
    expect(screen.getByRole('status').textContent).toBe("Ouverture de la boîte d'impression A4 Paysage…");
    await act(async () => finir());
    expect(screen.getByRole('status').textContent).toBe('Export PDF terminé.');
  });

  it('shares the rendered PDF, or says it could not', async () => {
    const genererPdfBase64 = vi.fn().mockRejectedValue(new Error('moteur absent'));
    const { utilisateur } = monter({ genererPdfBase64 });
    expect(screen.queryByTestId('apercu-ouvrir-externe')).toBeNull();
    await utilisateur.click(screen.getByTestId('apercu-partager'));
    expect(screen.getByRole('status').textContent).toBe('Partage PDF impossible.');
  });
});
