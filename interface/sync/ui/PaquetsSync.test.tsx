import { act, cleanup, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installerHote, retirerHote } from '../../bridge/hote.test-utils';
import { ecrireDansTransaction, lireFiches, type Fiche } from '../../core';
import { baseVierge, journalComplet } from '../../core/stockage/baseDeTest.test-utils';
import { creerPileRetour, FournisseurPileRetour } from '../../ui/retour';
import { fileConflits } from '../conflits/file';
import { MESSAGE_PAQUET_INVALIDE } from '../paquets/format';
import { BoutonsPaquetsSync } from './BoutonsPaquetsSync';
import { ConflitsSync } from './ConflitsSync';
import { MESSAGE_IMPORT_ANNULE } from './usePaquetsSync';

const TABLE = 'contrats_social_media';

function fiche(id: string, version: number, statut: string): Fiche {
  return {
    id,
    op_uuid: `op-${id}-${version}`,
    version_enregistrement: version,
    cree_le: '2026-12-01T08:00:00.000Z',
    modifie_le: `2026-12-0${version}T08:00:00.000Z`,
    est_exemple: false,
    est_formation: false,
    numero_contrat: `CON-${id}`,
    nom_client: `Client ${id}`,
    statut,
  };
}

/** Here: A in conflict (same version, other status), B older, C deleted by the package. */
const LOCALES = [fiche('a', 3, 'Actif'), fiche('b', 3, 'Actif'), fiche('c', 1, 'Actif')];

const PAQUET = {
  version_format: 1,
  appareil_emetteur: 'SCP-0A1B2C3D',
  genere_le: '2026-12-10T09:00:00.000Z',
  tables: { [TABLE]: [fiche('a', 3, 'Suspendu'), fiche('b', 5, 'Terminé'), fiche('d', 2, 'Actif')] },
  tombstones: [{ table: TABLE, id: 'c', deleted_at: '2026-12-09T09:00:00.000Z', deleted_by: 'Awa' }],
};

async function semer(fiches: Fiche[]) {
  await ecrireDansTransaction([TABLE], async (t) => {
    for (const f of fiches) await t.objectStore(TABLE).put(f);
  });
}

const stockees = async () => Object.fromEntries((await lireFiches(TABLE)).map((f) => [f.id, [f.version_enregistrement, f.statut]]));

function monter() {
  const pile = creerPileRetour();
  const surDonneesModifiees = vi.fn();
  render(
    <FournisseurPileRetour value={pile}>
      <BoutonsPaquetsSync utilisateur="Mireille" surDonneesModifiees={surDonneesModifiees} />
      <ConflitsSync utilisateur="Mireille" surDonneesModifiees={surDonneesModifiees} />
    </FournisseurPileRetour>,
  );
  return { pile, surDonneesModifiees, utilisateur: userEvent.setup() };
}

async function choisirPaquet(utilisateur: ReturnType<typeof userEvent.setup>, texte: string) {
  await utilisateur.upload(screen.getByTestId('input-importer-paquet-sync'), new File([texte], 'sync-scp-1.json', { type: 'application/json' }));
}

const message = () => screen.getByTestId('message-paquets-sync').textContent;
const cellules = (testId: string) => [...screen.getByTestId(testId).querySelectorAll('td')].map((td) => Number(td.textContent));

beforeEach(async () => {
  baseVierge();
  fileConflits.vider();
  await semer(LOCALES);
});

afterEach(() => {
  cleanup();
  fileConflits.vider();
});

describe('sync package buttons: import with its preview', () => {
  it('previews per module without writing, applies on "Appliquer", then the conflict is settled in the dialog', async () => {
    const { utilisateur, surDonneesModifiees } = monter();
    await choisirPaquet(utilisateur, JSON.stringify(PAQUET, null, 2));

    const apercu = await screen.findByRole('dialog', { name: "Aperçu de l'import du paquet de synchronisation" });
    expect(cellules(`apercu-import-${TABLE}`)).toEqual([1, 1, 1, 1]);
    expect(cellules('apercu-import-calendrier_editorial_cm')).toEqual([0, 0, 0, 0]);
    expect(cellules('apercu-import-total')).toEqual([1, 1, 1, 1]);
    expect(within(apercu).getByText(/SCP-0A1B2C3D/)).toBeTruthy();
    expect(await stockees()).toEqual({ a: [3, 'Actif'], b: [3, 'Actif'], c: [1, 'Actif'] });
    expect(screen.queryByTestId('modal-conflits-sync')).toBeNull();

    await utilisateur.click(screen.getByTestId('btn-appliquer-import-sync'));
    await vi.waitFor(() => expect(message()).toBe('Synchronisation : 1 ajouté(s), 1 mis à jour, 1 supprimé(s), 1 conflit(s) à arbitrer.'));
    expect(screen.queryByTestId('apercu-import-sync')).toBeNull();
    expect(await stockees()).toEqual({ a: [3, 'Actif'], b: [5, 'Terminé'], d: [2, 'Actif'] });
    expect(surDonneesModifiees).toHaveBeenCalledTimes(1);

    // The conflict waits in the shell's dialog; keeping the local version stores it above both sides.
    const dialogue = await screen.findByTestId('modal-conflits-sync');
    expect(within(dialogue).getByTestId('titre-conflits-sync').textContent).toBe('Conflit de synchronisation (1 restant)');
    await utilisateur.click(within(dialogue).getByTestId('conflit-garder-local'));
    await vi.waitFor(() => expect(screen.queryByTestId('modal-conflits-sync')).toBeNull());
    expect(message()).toBe('Conflit résolu sur a (version locale conservée).');
    expect((await stockees()).a).toEqual([4, 'Actif']);
    expect((await journalComplet()).at(-1)).toMatchObject({
      utilisateur: 'Mireille',
      action: 'CONFLIT_RESOLU_LOCAL',
      cible: `${TABLE}:a`,
      details: 'version=4',
    });
    expect(surDonneesModifiees).toHaveBeenCalledTimes(2);
  });

  it('"Annuler" and Escape leave the books as they were', async () => {
    const { utilisateur } = monter();
    for (const fermer of [() => utilisateur.click(screen.getByTestId('btn-annuler-import-sync')), () => utilisateur.keyboard('{Escape}')]) {
      await choisirPaquet(utilisateur, JSON.stringify(PAQUET));
      await screen.findByTestId('apercu-import-sync');
      await fermer();
      expect(screen.queryByTestId('apercu-import-sync')).toBeNull();
      expect(message()).toBe(MESSAGE_IMPORT_ANNULE);
    }
    expect(await stockees()).toEqual({ a: [3, 'Actif'], b: [3, 'Actif'], c: [1, 'Actif'] });
    expect(await journalComplet()).toEqual([]);
    expect(fileConflits.lire()).toEqual([]);
  });

  it.each([
    ['text that is not JSON', '{"tables": {'],
    ['tables of the wrong shape', JSON.stringify({ ...PAQUET, tables: [] })],
    ['tombstones of the wrong shape', JSON.stringify({ ...PAQUET, tombstones: { table: TABLE, id: 'c' } })],
  ])('refuses %s without a preview and writes nothing', async (_cas, texte) => {
    const { utilisateur } = monter();
    await choisirPaquet(utilisateur, texte);
    await vi.waitFor(() => expect(message()).toBe(MESSAGE_PAQUET_INVALIDE));
    expect(screen.queryByTestId('apercu-import-sync')).toBeNull();
    expect(await stockees()).toEqual({ a: [3, 'Actif'], b: [3, 'Actif'], c: [1, 'Actif'] });
  });

  it('a package already in the books previews as empty and reports 0/0/0/0', async () => {
    const { utilisateur } = monter();
    await choisirPaquet(utilisateur, JSON.stringify({ ...PAQUET, tables: { [TABLE]: LOCALES }, tombstones: [] }));
    await screen.findByTestId('apercu-import-vide');
    expect(cellules('apercu-import-total')).toEqual([0, 0, 0, 0]);
    await utilisateur.click(screen.getByTestId('btn-appliquer-import-sync'));
    await vi.waitFor(() => expect(message()).toBe('Synchronisation : 0 ajouté(s), 0 mis à jour, 0 supprimé(s), 0 conflit(s) à arbitrer.'));
    expect(screen.queryByTestId('modal-conflits-sync')).toBeNull();
  });
});

describe('sync package buttons: export', () => {
  afterEach(() => {
    retirerHote();
  });

  it('saves the package through the host and says how many deletions it carries; the buttons wait meanwhile', async () => {
    let repondre!: (chemin: string) => void;
    const invoquer = vi.fn((_commande: string, _args: Record<string, unknown>) => new Promise<string>((r) => (repondre = r)));
    installerHote({ invoquer });
    const { utilisateur } = monter();
    await utilisateur.click(screen.getByTestId('btn-exporter-paquet-sync'));
    await vi.waitFor(() => expect(invoquer).toHaveBeenCalled());
    expect((screen.getByTestId('btn-exporter-paquet-sync') as HTMLButtonElement).disabled).toBe(true);
    expect((screen.getByTestId('input-importer-paquet-sync') as HTMLInputElement).disabled).toBe(true);
    const [commande, args] = invoquer.mock.calls[0];
    expect(commande).toBe('enregistrer_fichier_local');
    expect(args.nomFichier).toMatch(/^sync-scp-\d+\.json$/);
    repondre(`/maison/Documents/VELMOR Studio CM Pro/${String(args.nomFichier)}`);
    await vi.waitFor(() =>
      expect(message()).toMatch(/^Paquet de synchronisation exporté \(incluant 0 suppression\(s\)\)\. Fichier enregistré dans : \/maison\//),
    );
    expect((screen.getByTestId('btn-exporter-paquet-sync') as HTMLButtonElement).disabled).toBe(false);
  });
});

describe('conflict dialog in the frame', () => {
  const conflit = (id: string) => ({ table: TABLE, id, local: fiche(id, 3, 'Actif'), distant: fiche(id, 3, 'Suspendu'), source: 'paquet' as const });

  it.each([
    ['a back request', (pile: ReturnType<typeof creerPileRetour>) => act(() => void pile.fermerSommet())],
    ['"Reporter"', () => userEvent.click(screen.getByTestId('conflit-reporter'))],
  ])('%s forgets all three queued conflicts and writes nothing', async (_cas, fermer) => {
    const { pile } = monter();
    act(() => fileConflits.ajouter(conflit('a'), conflit('b'), conflit('c')));
    expect(screen.getByTestId('titre-conflits-sync').textContent).toBe('Conflit de synchronisation (3 restants)');
    expect(pile.sommet()).toBe('conflits');
    await fermer(pile);
    expect(screen.queryByTestId('modal-conflits-sync')).toBeNull();
    expect(fileConflits.lire()).toEqual([]);
    expect(pile.sommet()).toBeNull();
    expect(await stockees()).toEqual({ a: [3, 'Actif'], b: [3, 'Actif'], c: [1, 'Actif'] });
  });

  it('shows the next conflict after a resolution, with the count updated', async () => {
    const { utilisateur } = monter();
    act(() => fileConflits.ajouter(conflit('a'), conflit('b')));
    await utilisateur.click(screen.getByTestId('conflit-prendre-distant'));
    await vi.waitFor(() => expect(screen.getByTestId('titre-conflits-sync').textContent).toBe('Conflit de synchronisation (1 restant)'));
    expect(screen.getByTestId('modal-conflits-sync').textContent).toContain('Fiche b');
    expect((await stockees()).a).toEqual([4, 'Suspendu']);
  });
});
