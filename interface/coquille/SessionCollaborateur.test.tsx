import { act, cleanup, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import App, { type Demarrage } from '../App';
import { baseVierge } from '../core/stockage/baseDeTest.test-utils';
import { fileConflits } from '../sync';
import { CLE_FILE_HORS_LIGNE, lireFileHorsLigne } from '../lan/collaborateur/fileHorsLigne';
import { CLE_JETON } from '../lan/collaborateur/jeton';
import { serveurFactice, type ReponseFactice, type RouteFactice } from '../lan/collaborateur/serveurFactice.test-utils';
import type { RequeteMutation } from '../lan/collaborateur/types';

vi.mock('../accounts/identification/secret', async (original) => {
  const module = await original<typeof import('../accounts/identification/secret')>();
  return { ...module, hacherSecret: (secret: string, sel: string) => module.hacherSecret(secret, sel, 2) };
});

const CONTRATS = 'contrats_social_media';
const CAISSE = 'caisse_studio_cm';
const INFO = 'GET /api/wifi/info';
const SNAPSHOT = 'GET /api/wifi/snapshot';
const MUTATE = 'POST /api/wifi/mutate';
const LOGOUT = 'POST /api/wifi/logout';
const COMPTE = { id: 'c-awa', identifiant: 'awa', nom_complet: 'Awa Diallo', role: 'gestionnaire' };

const infoMaitre: ReponseFactice = { corps: { ok: true, mode_principal: true, app_nom: 'VELMOR Studio CM Pro', structure_nom: 'Studio Kiam' } };
const snapshot = (tables: Record<string, unknown> = {}): ReponseFactice => ({
  corps: { ok: true, revision: 4, compte: COMPTE, structure: { nomOrganisme: 'Studio Kiam' }, tables },
});
const requete = (op_uuid: string): RequeteMutation => ({
  op_uuid,
  type: 'upsert',
  table: CONTRATS,
  record: { id: `f-${op_uuid}`, nom_client: 'Maison Éclat', version_enregistrement: 1 },
  cree_le: '2026-03-01T09:00:00.000Z',
});

let ouvertures: ReturnType<typeof vi.spyOn>;
let demarrerMaitre: ReturnType<typeof vi.fn<Demarrage>>;

beforeEach(() => {
  baseVierge();
  ouvertures = vi.spyOn(globalThis.indexedDB, 'open');
  demarrerMaitre = vi.fn<Demarrage>(() => new Promise(() => undefined));
  localStorage.clear();
  sessionStorage.clear();
  fileConflits.vider();
  // The LAN server marks the pages it serves to collaborators.
  const marqueur = document.createElement('meta');
  marqueur.name = 'velmor-wifi-host';
  document.head.append(marqueur);
});
afterEach(() => {
  cleanup();
  document.head.querySelector('meta[name="velmor-wifi-host"]')?.remove();
  vi.unstubAllGlobals();
  vi.useRealTimers();
});

/** Starts the page as served by the owner's server, answering from `routes`; `jeton`: a tab already signed in. */
async function demarrer(routes: Record<string, RouteFactice>, jeton: string | null = 'jeton-1', file: RequeteMutation[] = []) {
  if (jeton) sessionStorage.setItem(CLE_JETON, jeton);
  if (file.length) localStorage.setItem(CLE_FILE_HORS_LIGNE, JSON.stringify(file));
  const serveur = serveurFactice({ [INFO]: infoMaitre, [SNAPSHOT]: snapshot(), [LOGOUT]: { corps: { ok: true } }, ...routes });
  vi.stubGlobal('fetch', serveur.f);
  render(<App demarrer={demarrerMaitre} />);
  await screen.findByRole('banner');
  return { serveur, utilisateur: userEvent.setup() };
}

const banniere = () => screen.getByTestId('banniere-wifi-secondaire');
const texteBanniere = () => within(banniere()).getByRole('status').textContent;

describe('collaborator start', () => {
  it("shows the join screen, never the owner's start-up, store or screens", async () => {
    await demarrer({}, null);
    expect(screen.getByTestId('ecran-rejoindre-equipe').textContent).toContain('Studio Kiam');
    expect(screen.queryByTestId('ecran-initialisation')).toBeNull();
    expect(screen.queryByTestId('ecran-connexion')).toBeNull();
    expect(demarrerMaitre).not.toHaveBeenCalled();
    expect(ouvertures).not.toHaveBeenCalled();
  });

  it('hands the reason of a refused stored session to the join screen and forgets the token', async () => {
    await demarrer({ [SNAPSHOT]: { statut: 401, corps: { ok: false, erreur: 'Session révoquée par le Propriétaire.' } } });
    expect(screen.getByTestId('erreur-rejoindre').textContent).toBe('Session révoquée par le Propriétaire.');
    expect(sessionStorage.getItem(CLE_JETON)).toBeNull();
  });

  it('opens the frame after a sign-in on the join screen and reads the snapshot at once', async () => {
    const { serveur, utilisateur } = await demarrer(
      {
        'GET /api/wifi/salt': { corps: { ok: true, sel_hex: '00112233445566778899aabbccddeeff', a_mot_de_passe: true, premier_acces: false } },
        'POST /api/wifi/login': { corps: { ok: true, token: 'jeton-2', compte: COMPTE, structure: { nomOrganisme: 'Studio Kiam' } } },
        [SNAPSHOT]: snapshot({ [CONTRATS]: [{ id: 'a' }] }),
      },
      null,
    );
    await utilisateur.click(screen.getByTestId('onglet-connexion-directe'));
    await utilisateur.type(screen.getByTestId('wifi-login-identifiant'), 'awa');
    await utilisateur.type(screen.getByTestId('wifi-login-mdp'), 'secret-awa');
    await utilisateur.type(screen.getByTestId('wifi-login-pin'), '246810');
    await utilisateur.click(screen.getByTestId('btn-connexion-collaborateur-wifi'));
    await screen.findByTestId('tableau-de-bord');
    await waitFor(() => expect(screen.getByTestId('kpi-total-fiches').textContent).toBe('1'));
    expect(new Set(serveur.vers(SNAPSHOT).map((r) => r.entetes.get('Authorization')))).toEqual(new Set(['Bearer jeton-2']));
    expect(sessionStorage.getItem(CLE_JETON)).toBe('jeton-2');
    expect(demarrerMaitre).not.toHaveBeenCalled();
  });
});

describe('the frame in collaborator mode', () => {
  it('shows the banner and the counters of the received tables, and hides what a collaborator is not offered', async () => {
    const tables = {
      [CONTRATS]: [{ id: 'a', nom_client: 'Maison Éclat' }, { id: 'b' }, { id: 'x', est_formation: true }],
      [CAISSE]: [{ id: 'c' }],
    };
    const { utilisateur } = await demarrer({ [SNAPSHOT]: snapshot(tables) });
    await screen.findByTestId('tableau-de-bord');
    expect(texteBanniere()).toBe('Connecté au Wi-Fi équipe · Awa Diallo (Gestionnaire)');
    expect(screen.getByRole('heading', { level: 1 }).textContent).toBe('Tableau de bord — Studio Kiam');
    expect(screen.getByTestId('kpi-total-fiches').textContent).toBe('3');
    expect(screen.getByTestId('compteur-module1').textContent).toBe('2');
    expect(screen.getByTestId('etat-wifi-accueil').textContent).toBe('Wi-Fi synchronisé');
    expect(screen.queryByTestId('id-court-appareil')).toBeNull();

    // A manager may read the journal, but not here.
    expect(screen.queryByTestId('bouton-parametres')).toBeNull();
    const cadenas = screen.getByTestId('bouton-verrouiller');
    expect([cadenas.getAttribute('aria-label'), cadenas.title]).toEqual(['Déconnecter la session Wi-Fi', 'Déconnexion (awa)']);
    await utilisateur.click(screen.getByTestId('bouton-menu-mobile'));
    const menu = screen.getByTestId('drawer-modules');
    for (const ecran of ['parametres', 'equipe', 'journal']) expect(within(menu).queryByTestId(`menu-${ecran}`)).toBeNull();
    expect(within(menu).getByTestId('menu-verrouiller').textContent).toBe('Déconnexion Wi-Fi');
    expect(within(screen.getByRole('navigation', { name: 'Navigation principale' })).queryByTestId('nav-journal')).toBeNull();

    // The workspace lists the server's records.
    await utilisateur.click(within(menu).getByTestId('menu-module1'));
    expect((await screen.findByTestId('module-module1')).textContent).toContain('Maison Éclat');
    expect(ouvertures).not.toHaveBeenCalled();
  });

  it('never offers the example loader, even to a writer with nothing received', async () => {
    await demarrer({});
    await screen.findByTestId('tableau-de-bord');
    expect(screen.getByTestId('kpi-total-fiches').textContent).toBe('0');
    expect(screen.queryByTestId('charger-exemples-accueil')).toBeNull();
  });

  it.each([
    ['the banner', async (u: ReturnType<typeof userEvent.setup>) => u.click(screen.getByTestId('btn-deconnexion-wifi'))],
    ['the padlock', async (u: ReturnType<typeof userEvent.setup>) => u.click(screen.getByTestId('bouton-verrouiller'))],
    [
      'the menu',
      async (u: ReturnType<typeof userEvent.setup>) => {
        await u.click(screen.getByTestId('btn-nav-plus'));
        await u.click(screen.getByTestId('plus-verrouiller'));
      },
    ],
  ])('signs out from %s back to the join screen with the reason', async (_cas, deconnecter) => {
    const { serveur, utilisateur } = await demarrer({});
    await screen.findByTestId('tableau-de-bord');
    await deconnecter(utilisateur);
    expect(screen.getByTestId('erreur-rejoindre').textContent).toBe("Vous avez été déconnecté de l'équipe.");
    expect(sessionStorage.getItem(CLE_JETON)).toBeNull();
    await waitFor(() => expect(serveur.vers(LOGOUT).map((r) => r.entetes.get('Authorization'))).toEqual(['Bearer jeton-1']));
  });
});

describe('offline queue in the banner', () => {
  it('turns amber with the waiting count while the server is away, and clears once replayed', async () => {
    const { serveur, utilisateur } = await demarrer({ [MUTATE]: ['reseau', { corps: { ok: true, revision: 5 } }] }, 'jeton-1', [requete('op-1')]);
    await screen.findByTestId('tableau-de-bord');
    expect(screen.getByTestId('compteur-brouillons-wifi').textContent).toBe('· 1 opération(s) en attente');
    expect(screen.getByTestId('kpi-total-fiches').textContent).toBe('1'); // the queued record shows as made

    await utilisateur.click(screen.getByTestId('btn-sync-wifi-maintenant'));
    await waitFor(() => expect(texteBanniere()).toBe('Hors ligne (brouillons locaux actifs) · Awa Diallo (Gestionnaire) · 1 opération(s) en attente'));
    expect(screen.getByTestId('etat-wifi-accueil').textContent).toBe('Hors ligne');

    await utilisateur.click(screen.getByTestId('btn-sync-wifi-maintenant'));
    await waitFor(() => expect(texteBanniere()).toBe('Connecté au Wi-Fi équipe · Awa Diallo (Gestionnaire)'));
    expect(serveur.vers(MUTATE).map((r) => r.corps.op_uuid)).toEqual(['op-1', 'op-1']);
    expect(lireFileHorsLigne()).toEqual([]);
  });

  it('tells a queued change refused at replay until the user dismisses it, whatever the cycles do', async () => {
    const { utilisateur } = await demarrer(
      { [MUTATE]: { statut: 400, corps: { ok: false, erreur: 'Champ obligatoire manquant.' } }, [SNAPSHOT]: [snapshot(), snapshot(), 'reseau', snapshot()] },
      'jeton-1',
      [requete('op-1')],
    );
    await screen.findByTestId('tableau-de-bord');
    await utilisateur.click(screen.getByTestId('btn-sync-wifi-maintenant'));
    const avis = await screen.findByTestId('refus-rejeu-wifi');
    expect(avis.getAttribute('role')).toBe('alert');
    expect(avis.textContent).toBe("Modification hors ligne refusée par l'appareil maître : Champ obligatoire manquant.");
    expect(screen.queryByTestId('compteur-brouillons-wifi')).toBeNull();
    // A cycle without network, then one that reaches the server: the notice stays.
    await utilisateur.click(screen.getByTestId('btn-sync-wifi-maintenant'));
    await waitFor(() => expect(texteBanniere()).toContain('Hors ligne'));
    await utilisateur.click(screen.getByTestId('btn-sync-wifi-maintenant'));
    await waitFor(() => expect(texteBanniere()).toContain('Connecté au Wi-Fi équipe'));
    expect(screen.getByTestId('refus-rejeu-wifi')).toBeTruthy();
    await utilisateur.click(screen.getByRole('button', { name: 'Fermer le message' }));
    await waitFor(() => expect(screen.queryByTestId('refus-rejeu-wifi')).toBeNull());
  });
});

describe('background work', () => {
  it('refreshes every 4 seconds and signs out when the server revokes the session', async () => {
    vi.useFakeTimers({ toFake: ['setInterval', 'clearInterval', 'Date'] });
    const revoque: ReponseFactice = { statut: 401, corps: { ok: false, erreur: 'Session révoquée par le Propriétaire.' } };
    const { serveur } = await demarrer({ [SNAPSHOT]: [snapshot(), snapshot(), revoque] });
    await screen.findByTestId('tableau-de-bord');
    await act(async () => vi.advanceTimersByTime(3999));
    expect(serveur.vers(SNAPSHOT).length).toBe(1);
    await act(async () => vi.advanceTimersByTime(1));
    await waitFor(() => expect(serveur.vers(SNAPSHOT).length).toBe(2));
    await act(async () => vi.advanceTimersByTime(4000));
    expect((await screen.findByTestId('erreur-rejoindre')).textContent).toBe('Session révoquée par le Propriétaire.');
  });

  it('signs out after 5 minutes without a key or pointer press', async () => {
    vi.useFakeTimers({ toFake: ['setInterval', 'clearInterval', 'Date'] });
    await demarrer({});
    await screen.findByTestId('tableau-de-bord');
    await act(async () => vi.advanceTimersByTime(285_000));
    expect(screen.getByTestId('tableau-de-bord')).toBeTruthy();
    await act(async () => vi.advanceTimersByTime(15_000));
    expect((await screen.findByTestId('erreur-rejoindre')).textContent).toBe("Session Wi-Fi expirée après 5 minutes d'inactivité.");
  });
});

describe('conflicts', () => {
  it('settles a LAN conflict through the server and tells the outcome in the banner', async () => {
    const { serveur, utilisateur } = await demarrer({ [MUTATE]: { corps: { ok: true, revision: 6 } } });
    await screen.findByTestId('tableau-de-bord');
    act(() =>
      fileConflits.ajouter({
        table: CONTRATS,
        id: 'f-0123456789',
        local: { id: 'f-0123456789', nom_client: 'Ma version', version_enregistrement: 3 },
        distant: { id: 'f-0123456789', nom_client: 'Sa version', version_enregistrement: 4 },
        source: 'wifi',
      }),
    );
    await utilisateur.click(screen.getByTestId('conflit-garder-local'));
    await waitFor(() => expect(screen.queryByTestId('modal-conflits-sync')).toBeNull());
    expect(serveur.vers(MUTATE).map((r) => [r.corps.force, r.corps.base_version, (r.corps.record as { nom_client: string }).nom_client])).toEqual([
      [true, 4, 'Ma version'],
    ]);
    expect(within(banniere()).getAllByRole('status').at(-1)!.textContent).toBe('Conflit résolu sur f-01234567 (version locale conservée).');
    expect(ouvertures).not.toHaveBeenCalled();
  });
});
