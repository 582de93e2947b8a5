// The workspace's document actions as their user meets them in the desktop window: the orientation
// selectors and what they store, the blank form following the list's orientation only once it was changed
// during the visit, PDF exports of the selection and of a record (file names, messages, no double export),
// printing, and the A4 preview with its orientation switch, its share action and the back action. The PDF
// engine is the real one; the host's file saver is a stand-in that records what it was given.

import { act, cleanup, fireEvent, screen, waitFor, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installerHote, retirerHote } from '../../bridge/hote.test-utils';
import { CLE_ORIENTATIONS } from '../../documents/mise-en-page/stockagePreferences';
import { module1 } from '../../core/catalogue/module1';
import { enregistrerFiche } from '../../core/stockage/enregistrement';
import { genererExemples } from '../../core/stockage/exemples';
import { horloge, message, monter, nouvelleFenetre } from '../espaceDeTest.test-utils';

interface Enregistrement {
  nomFichier: string;
  contenuBase64: string;
  ouvrirApres: boolean;
}

/** The host's bridge: saves answer with the path, unless `reponse` says otherwise. */
function hote(reponse: (args: Enregistrement) => Promise<string | null> = async (args) => `/docs/VELMOR/${args.nomFichier}`) {
  const enregistres: Enregistrement[] = [];
  const invoquer = vi.fn(async (commande: string, args: Record<string, unknown>) => {
    if (commande !== 'enregistrer_fichier_local') return null;
    enregistres.push(args as unknown as Enregistrement);
    return reponse(args as unknown as Enregistrement);
  });
  installerHote({ invoquer });
  return { enregistres, invoquer };
}

// These wait on a real PDF rendered by the engine (loaded on the first document): seconds on a busy
// machine, where a waiting default of one second would cut a test short and leave its export running
// into the next test.
const RENDU = { timeout: 20_000 };
vi.setConfig({ testTimeout: 60_000 });
const pdfValide = (base64: string) => atob(base64).startsWith('%PDF-');
const stockees = () => JSON.parse(localStorage.getItem(CLE_ORIENTATIONS) ?? 'null') as Record<string, string> | null;
const choisie = (prefixe: string) =>
  within(screen.getByTestId(`${prefixe}-selecteur`))
    .getAllByRole('radio')
    .filter((bouton) => bouton.getAttribute('aria-checked') === 'true')
    .map((bouton) => bouton.textContent);
const maintenantMs = horloge().getTime();
const visualiseur = () => screen.queryByTestId('visualiseur-a4-interne');

async function listeExemples(proprietes: Parameters<typeof monter>[0] = {}) {
  await genererExemples('mireille');
  const monte = monter(proprietes);
  await screen.findByText('3 éléments (exemples)');
  return monte;
}

beforeEach(nouvelleFenetre);
afterEach(() => {
  cleanup();
  retirerHote();
  delete (window as { print?: unknown }).print;
  vi.restoreAllMocks();
});

describe('orientation selectors', () => {
  it('show the stored orientations as compact radio groups and store each change', async () => {
    const { utilisateur } = await listeExemples();
    const selecteur = screen.getByTestId('orientation-liste-selecteur');
    expect(selecteur.getAttribute('role')).toBe('radiogroup');
    expect(selecteur.getAttribute('aria-label')).toBe('Orientation du document A4 (impression et PDF)');
    expect(selecteur.textContent).toBe('Orientation :PortraitPaysage');
    expect(choisie('orientation-liste')).toEqual(['Paysage']);

    await utilisateur.click(screen.getByTestId('orientation-liste-portrait'));
    expect(choisie('orientation-liste')).toEqual(['Portrait']);
    expect(stockees()).toEqual({ fiche: 'portrait', liste: 'portrait', vierge: 'landscape', contrat: 'portrait', derniere: 'portrait' });
    // The arrow keys move the choice, as in any radio group.
    fireEvent.keyDown(screen.getByTestId('orientation-liste-portrait'), { key: 'ArrowRight' });
    expect(choisie('orientation-liste')).toEqual(['Paysage']);
    expect(document.activeElement).toBe(screen.getByTestId('orientation-liste-landscape'));

    await utilisateur.click(screen.getAllByRole('button', { name: /^Ouvrir / })[0]);
    expect(choisie('orientation-fiche')).toEqual(['Portrait']);
    await utilisateur.click(screen.getByTestId('orientation-fiche-landscape'));
    expect(stockees()).toMatchObject({ fiche: 'landscape', liste: 'landscape', derniere: 'landscape' });
  });

  it('read the stored orientations when the module is entered', async () => {
    localStorage.setItem(CLE_ORIENTATIONS, JSON.stringify({ liste: 'portrait', fiche: 'paysage' }));
    await listeExemples();
    expect(choisie('orientation-liste')).toEqual(['Portrait']);
  });
});

describe('blank form', () => {
  it('keeps its own stored orientation until the list orientation is changed during the visit', async () => {
    const { enregistres } = hote();
    const { utilisateur } = await listeExemples();
    await utilisateur.click(screen.getByTestId('fiche-vierge-module1'));
    await waitFor(() => expect(message()).toBe('Fichier enregistré dans : /docs/VELMOR/fiche-vierge-module1-landscape.pdf (Paysage (A4 horizontal))'), RENDU);
    expect(screen.getByTestId('message-info-module').className).toContain('reussite');

    await utilisateur.click(screen.getByTestId('orientation-liste-portrait'));
    await utilisateur.click(screen.getByTestId('fiche-vierge-module1'));
    await waitFor(() => expect(message()).toBe('Fichier enregistré dans : /docs/VELMOR/fiche-vierge-module1-portrait.pdf (Portrait (A4 vertical))'), RENDU);
    expect(enregistres.map((e) => [e.nomFichier, e.ouvrirApres, pdfValide(e.contenuBase64)])).toEqual([
      ['fiche-vierge-module1-landscape.pdf', false, true],
      ['fiche-vierge-module1-portrait.pdf', false, true],
    ]);
  });
});

describe('PDF exports', () => {
  it('exports the ticked records the list shows, under the list orientation, one export at a time', async () => {
    let liberer = () => {};
    const { enregistres } = hote(
      (args) =>
        new Promise((resolve) => {
          liberer = () => resolve(`/docs/VELMOR/${args.nomFichier}`);
        }),
    );
    const { utilisateur } = await listeExemples();
    await utilisateur.click(screen.getByRole('checkbox', { name: 'Sélectionner SCP-CTR-001' }));
    await utilisateur.click(screen.getByRole('checkbox', { name: 'Sélectionner SCP-CTR-002' }));
    const exporter = screen.getByRole('button', { name: 'Exporter PDF sélection' }) as HTMLButtonElement;
    await utilisateur.click(exporter);
    fireEvent.click(exporter);
    await waitFor(() => expect(enregistres).toHaveLength(1), RENDU);
    expect(exporter.disabled).toBe(true);
    await act(async () => liberer());
    await waitFor(
      () => expect(message()).toBe(`Fichier enregistré dans : /docs/VELMOR/module1-landscape-${maintenantMs}.pdf (Paysage (A4 horizontal))`),
      RENDU,
    );
    expect(exporter.disabled).toBe(false);
    expect(enregistres).toHaveLength(1);
    expect(enregistres[0]).toMatchObject({ nomFichier: `module1-landscape-${maintenantMs}.pdf`, ouvrirApres: false });
    expect(pdfValide(enregistres[0].contenuBase64)).toBe(true);

    // Both ticked records hidden by the search: nothing to export, and the banner says why.
    await utilisateur.type(screen.getByTestId('recherche-module1'), 'SCP-CTR-003');
    await utilisateur.click(screen.getByRole('button', { name: 'Exporter PDF sélection' }));
    expect(message()).toBe("Aucun élément sélectionné n'est affiché : effacez la recherche ou les filtres pour les exporter.");
    expect(enregistres).toHaveLength(1);
  });

  it("exports a record under the record orientation, and reports the saver's failure with the orientation", async () => {
    const { enregistres } = hote(async () => {
      throw new Error('Permission non accordée');
    });
    const { utilisateur } = await listeExemples();
    await utilisateur.click(screen.getAllByRole('button', { name: /^Ouvrir / })[0]);
    await utilisateur.click(screen.getByTestId('pdf-module1'));
    await waitFor(() => expect(message()).toMatch(/^Échec d'enregistrement .+ : .*Permission non accordée.* \(Portrait \(A4 vertical\)\)$/), RENDU);
    expect(screen.getByTestId('message-info-module').className).toContain('echec');
    expect(enregistres[0].nomFichier).toBe(`module1-portrait-${maintenantMs}.pdf`);
  });

  it('prints a record and says so with the record orientation', async () => {
    // The simulated page has no frame document to print: the main window is printed instead.
    const imprimer = vi.fn();
    window.print = imprimer;
    const { utilisateur } = await listeExemples();
    await utilisateur.click(screen.getAllByRole('button', { name: /^Ouvrir / })[0]);
    await utilisateur.click(screen.getByTestId('orientation-fiche-landscape'));
    await utilisateur.click(screen.getByTestId('imprimer-module1'));
    await waitFor(() => expect(message()).toBe("Fenêtre d'impression ouverte. (Paysage (A4 horizontal))"), RENDU);
    expect(imprimer).toHaveBeenCalledTimes(1);
  });
});

describe('A4 preview', () => {
  it('previews the shown records as a list statement, switches its orientation and closes with the back action', async () => {
    const { utilisateur, retour } = await listeExemples();
    await utilisateur.type(screen.getByTestId('recherche-module1'), 'SCP-CTR-00');
    await utilisateur.click(screen.getByTestId('apercu-module1'));
    // The viewer comes with its own chunk, on the first preview.
    const fenetre = await screen.findByTestId('visualiseur-a4-interne');
    expect(fenetre.getAttribute('aria-label')).toBe(`Visualiseur PDF A4 : État — ${module1.nom}`);
    const feuille = screen.getByTestId('apercu-feuille-a4');
    expect(feuille.getAttribute('data-orientation')).toBe('landscape');
    expect(feuille.textContent).toContain('SCP-CTR-001');
    expect(feuille.textContent).toContain('TOTAL (3)');

    await utilisateur.click(screen.getByTestId('orientation-apercu-portrait'));
    expect(screen.getByTestId('apercu-feuille-a4').getAttribute('data-orientation')).toBe('portrait');
    expect(stockees()).toMatchObject({ liste: 'portrait', derniere: 'portrait' });

    expect(await retour()).toBe(true);
    expect(visualiseur()).toBeNull();
    expect(choisie('orientation-liste')).toEqual(['Portrait']);
  });

  it("previews one record as its sheet, saves and opens its PDF, and shares the record's summary", async () => {
    const { enregistres, invoquer } = hote();
    const { utilisateur } = await listeExemples();
    await utilisateur.click(screen.getAllByRole('button', { name: /^Ouvrir / })[0]);
    await utilisateur.click(within(screen.getByTestId('fiche-module1')).getByRole('button', { name: 'Aperçu' }));
    expect((await screen.findByTestId('visualiseur-a4-interne')).getAttribute('aria-label')).toBe(`Visualiseur PDF A4 : ${module1.objetCentral}`);
    expect(screen.getByTestId('apercu-feuille-a4').textContent).toContain('Rubrique');

    await utilisateur.click(screen.getByTestId('apercu-ouvrir-externe'));
    await waitFor(() => expect(enregistres).toHaveLength(1), RENDU);
    expect(enregistres[0]).toMatchObject({ nomFichier: `module1-portrait-${maintenantMs}.pdf`, ouvrirApres: true });
    // The banner's message is the viewer's status line.
    await waitFor(() => expect(within(visualiseur()!).getByText(/^Fichier enregistré dans : .* \(Portrait \(A4 vertical\)\)$/)).toBeTruthy(), RENDU);

    await utilisateur.click(screen.getByTestId('apercu-partager'));
    await waitFor(() => expect(invoquer.mock.calls.some(([commande]) => commande !== 'enregistrer_fichier_local')).toBe(true));
    await waitFor(() => expect(message()).toBe('WhatsApp ouvert avec le récapitulatif de la fiche.'));

    await utilisateur.click(screen.getByTestId('fermer-apercu'));
    expect(visualiseur()).toBeNull();
    expect(screen.getByTestId('fiche-module1')).toBeTruthy();
  });

  it('shows markup typed into a record as text', async () => {
    await enregistrerFiche(module1.table, { numero_contrat: 'CON-X', nom_client: '<img src=x onerror=alert(1)>', montant_total: 1000 }, 'mireille');
    const { utilisateur } = monter();
    await screen.findByText('1 élément');
    await utilisateur.click(screen.getByTestId('apercu-module1'));
    const feuille = screen.getByTestId('apercu-feuille-a4');
    expect(feuille.textContent).toContain('<img src=x onerror=alert(1)>');
    expect(feuille.querySelector('img[src="x"]')).toBeNull();
  });
});
