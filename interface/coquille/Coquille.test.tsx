import { act, cleanup, render, renderHook, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { catalogueModules, ecrireDansTransaction, enregistrerFiche } from '../core';
import { baseVierge, journalComplet } from '../core/stockage/baseDeTest.test-utils';
import type { Compte } from '../accounts/identification/compte';
import { permissionsDuRole, type Role } from '../accounts/identification/roles';
import { SessionMaitre } from './SessionMaitre';
import { structureParDefaut } from '../core/structure/structure';
import { demanderRetour } from './retour';
import { useNavigation } from './useNavigation';

beforeEach(() => {
  baseVierge();
  localStorage.clear();
  sessionStorage.clear();
});
afterEach(cleanup);

function compte(role: Role, nom = 'Awa Ngoma'): Compte {
  return {
    id: `id-${role}`,
    identifiant: role,
    nom_affiche: role,
    nom_complet: nom,
    role,
    sel_hex: '',
    pin_hash_hex: '',
    actif: true,
    cree_le: '2026-11-20T08:00:00.000Z',
  };
}

async function ouvrir(role: Role = 'proprietaire') {
  const c = compte(role);
  render(
    <SessionMaitre
      demarrage={{ comptes: [c], structure: { ...structureParDefaut(), nomOrganisme: 'Agence Kanza' }, decision: { etat: 'deverrouille', compte: c } }}
    />,
  );
  await waitFor(() => expect(screen.getByTestId('kpi-total-fiches').textContent).not.toBe('…'));
  return userEvent.setup();
}

const ecranCourant = () => screen.getByRole('main').dataset.testid;
const retour = async () => act(async () => demanderRetour());

describe('permissions', () => {
  it.each<[Role, string[]]>([
    ['proprietaire', ['parametres', 'equipe', 'journal']],
    ['gestionnaire', ['journal']],
    ['operateur', []],
  ])('%s is offered only the guarded screens it may open', async (role, permis) => {
    const utilisateur = await ouvrir(role);
    await utilisateur.click(screen.getByTestId('bouton-menu-mobile'));
    const menu = screen.getByTestId('drawer-modules');
    const offerts = (prefixe: string, racine: HTMLElement) =>
      ['parametres', 'equipe', 'journal'].filter((ecran) => within(racine).queryByTestId(`${prefixe}-${ecran}`) !== null);
    expect(offerts('menu', menu)).toEqual(permis);
    expect(offerts('nav', screen.getByRole('navigation', { name: 'Navigation principale' }))).toEqual(permis.filter((e) => e !== 'parametres'));
    expect(screen.queryByTestId('bouton-parametres') !== null).toBe(permis.includes('parametres'));
    await utilisateur.click(within(menu).getByTestId('menu-aide'));
    expect(ecranCourant()).toBe('cadre-aide');
    expect(screen.queryByTestId('drawer-modules')).toBeNull();
  });

  it('refuses a direct navigation to a guarded screen without its permission, and in a collaborator browser', () => {
    const { result, rerender } = renderHook(
      (p: { collaborateur: boolean; role: Role }) =>
        useNavigation({ permissions: permissionsDuRole(p.role), collaborateur: p.collaborateur, moduleInitial: 'module1' }),
      { initialProps: { collaborateur: false, role: 'gestionnaire' } },
    );
    act(() => result.current.naviguerVers('parametres'));
    expect(result.current.emplacement).toEqual({ ecran: 'accueil' });
    act(() => result.current.naviguerVers('journal'));
    expect(result.current.emplacement).toEqual({ ecran: 'journal' });
    rerender({ collaborateur: true, role: 'proprietaire' });
    act(() => result.current.naviguerVers('equipe'));
    expect(result.current.emplacement).toEqual({ ecran: 'journal' });
    expect(result.current.historique).toEqual([{ ecran: 'accueil' }]);
  });
});

describe('dashboard', () => {
  it('counts records without training ones, and offers the examples to a writer on an empty store only', async () => {
    const [m1, m2] = catalogueModules;
    await ecrireDansTransaction([m1.table], (t) => t.objectStore(m1.table).put({ id: 'f1', est_formation: true, est_exemple: false }));
    await ouvrir();
    expect(screen.getByTestId('kpi-total-fiches').textContent).toBe('0');
    expect(screen.getByRole('heading', { level: 1 }).textContent).toBe('Tableau de bord — Agence Kanza');
    expect(screen.getByTestId('id-court-appareil').textContent).toMatch(/^(…|SCP-[0-9A-F]{8})$/);
    cleanup();

    await ouvrir('lecteur');
    expect(screen.queryByTestId('charger-exemples-accueil')).toBeNull();
    cleanup();

    const utilisateur = await ouvrir('operateur');
    await utilisateur.click(screen.getByTestId('charger-exemples-accueil'));
    await waitFor(() => expect(screen.getByTestId('kpi-total-fiches').textContent).toBe('15'));
    expect(screen.getByTestId(`compteur-${m1.id}`).textContent).toBe('3'); // the training record is not counted
    expect(screen.queryByTestId('charger-exemples-accueil')).toBeNull();
    expect((await journalComplet()).map((e) => [e.utilisateur, e.action, e.details])).toEqual([['operateur', 'GENERATION_EXEMPLES', 'nb=15']]);

    // A change made in a module is counted when the workspace reports it, and on the way home.
    await utilisateur.click(screen.getByTestId(`acces-${m2.id}`));
    await enregistrerFiche(m2.table, { titre_post: 'Lancement' }, 'operateur');
    await utilisateur.click(screen.getByTestId('nav-accueil'));
    await waitFor(() => expect(screen.getByTestId('kpi-total-fiches').textContent).toBe('16'));
  });
});

describe('navigation', () => {
  it('walks the history back, closing an open menu first, and does nothing at home', async () => {
    const utilisateur = await ouvrir();
    await utilisateur.click(screen.getByTestId('acces-module3'));
    await screen.findByTestId('module-module3');
    await utilisateur.click(screen.getByTestId('nav-module3')); // same place: history unchanged
    await utilisateur.click(screen.getByTestId('nav-journal'));
    await screen.findByTestId('ecran-journal');
    expect(screen.getByTestId('barre-contextuelle').textContent).toContain("Journal d'audit SHA-256");
    expect(screen.queryByTestId('barre-inferieure')).toBeNull();

    await utilisateur.click(screen.getByTestId('bouton-menu-mobile'));
    await retour();
    expect(screen.queryByTestId('drawer-modules')).toBeNull();
    expect(ecranCourant()).toBe('cadre-journal');

    await utilisateur.click(screen.getByTestId('btn-retour-contextuel'));
    expect(screen.getByTestId('module-module3')).toBeTruthy();
    await utilisateur.click(screen.getByTestId('btn-retour-header'));
    expect(ecranCourant()).toBe('cadre-accueil');
    expect(screen.queryByTestId('btn-retour-header')).toBeNull();
    await retour();
    expect(ecranCourant()).toBe('cadre-accueil');

    // "Accueil" of the contextual bar empties the history: back from home stays home.
    await utilisateur.click(screen.getByTestId('nav-aide'));
    await utilisateur.click(screen.getByTestId('btn-accueil-contextuel'));
    await retour();
    expect(ecranCourant()).toBe('cadre-accueil');
  });

  it('lets the date picker, then the form, close before leaving the module; hides the bottom bar meanwhile', async () => {
    const utilisateur = await ouvrir();
    await utilisateur.click(screen.getByTestId('acces-module1'));
    await utilisateur.click(await screen.findByTestId('ajouter-module1'));
    expect(screen.queryByTestId('barre-inferieure')).toBeNull();
    await utilisateur.click(screen.getByTestId('calendrier-date_debut'));
    expect(screen.getByTestId('calendrier-popover-date_debut')).toBeTruthy();

    await retour();
    expect(screen.queryByTestId('calendrier-popover-date_debut')).toBeNull();
    expect(screen.getByTestId('champ-date_debut')).toBeTruthy();
    await retour();
    expect(screen.queryByTestId('champ-date_debut')).toBeNull();
    expect(screen.getByTestId('barre-inferieure')).toBeTruthy();
    expect(ecranCourant()).toBe('cadre-module');
    await retour();
    expect(ecranCourant()).toBe('cadre-accueil');
  });

  it('asks before leaving unsaved input: "Continuer la saisie" stays, "Quitter sans enregistrer" leaves', async () => {
    const utilisateur = await ouvrir();
    await utilisateur.click(screen.getByTestId('acces-module1'));
    await utilisateur.click(await screen.findByTestId('ajouter-module1'));
    await utilisateur.type(screen.getByTestId('champ-nom_client'), 'Maison Éclat');

    await utilisateur.click(screen.getByTestId('bouton-menu-mobile'));
    await utilisateur.click(screen.getByTestId('menu-accueil'));
    const dialogue = screen.getByTestId('modal-protection-nav');
    expect(dialogue.getAttribute('aria-label')).toBe('Quitter le formulaire en cours');
    expect(screen.queryByTestId('drawer-modules')).toBeNull();
    await utilisateur.click(within(dialogue).getByText('Continuer la saisie'));
    expect(screen.queryByTestId('modal-protection-nav')).toBeNull();
    expect((screen.getByTestId('champ-nom_client') as HTMLInputElement).value).toBe('Maison Éclat');

    await utilisateur.click(screen.getByTestId('nav-module2'));
    expect(screen.getByTestId('modal-protection-nav')).toBeTruthy();
    await retour(); // back closes the dialog only
    expect(screen.queryByTestId('modal-protection-nav')).toBeNull();
    expect(ecranCourant()).toBe('cadre-module');
    expect(screen.getByTestId('champ-nom_client')).toBeTruthy();

    await utilisateur.click(screen.getByTestId('nav-accueil'));
    await utilisateur.click(within(screen.getByTestId('modal-protection-nav')).getByText('Quitter sans enregistrer'));
    expect(ecranCourant()).toBe('cadre-accueil');
    // Nothing unsaved any more: the next navigation runs at once.
    await utilisateur.click(screen.getByTestId('acces-module2'));
    await utilisateur.click(screen.getByTestId('nav-aide'));
    expect(ecranCourant()).toBe('cadre-aide');
    expect(await screen.findByTestId('ecran-aide')).toBeTruthy();
  });

  it('locks from the menu and switches the theme from it, closing the menu', async () => {
    const utilisateur = await ouvrir();
    await utilisateur.click(screen.getByTestId('bouton-menu-mobile'));
    expect(screen.getByTestId('menu-theme').textContent).toBe('Mode sombre');
    await utilisateur.click(screen.getByTestId('menu-theme'));
    expect(document.documentElement.getAttribute('data-theme')).toBe('sombre');
    expect(screen.queryByTestId('drawer-modules')).toBeNull();
    await utilisateur.click(screen.getByTestId('btn-nav-plus'));
    expect(within(screen.getByTestId('drawer-plus')).getByTestId('plus-theme').textContent).toBe('Mode clair');
    await utilisateur.click(screen.getByTestId('plus-verrouiller'));
    expect(screen.getByTestId('ecran-connexion')).toBeTruthy();
  });
});
