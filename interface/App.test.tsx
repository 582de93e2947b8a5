import { act, cleanup, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { creerCollaborateur } from './accounts/identification/collaborateur';
import { lireComptes } from './accounts/identification/compte';
import { CLE_SESSION } from './accounts/session/cleSession';
import { demarrerAppareilMaitre, type EtatDemarrage } from './accounts/session/demarrage';
import App from './App';
import { ecrireDansTransaction, TABLE_COMPTES, TABLE_PARAMETRES } from './core';
import { baseVierge } from './core/stockage/baseDeTest.test-utils';

vi.mock('./accounts/identification/secret', async (original) => {
  const module = await original<typeof import('./accounts/identification/secret')>();
  return { ...module, hacherSecret: (secret: string, sel: string) => module.hacherSecret(secret, sel, 2) };
});

beforeEach(() => {
  baseVierge();
  localStorage.clear();
  sessionStorage.clear();
  document.documentElement.removeAttribute('data-theme');
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

/** Starts the application as a new window (or a reload, when the session store is kept). */
async function demarrer() {
  render(<App />);
  await screen.findByRole('banner');
  return userEvent.setup();
}

async function creerProprietaire(utilisateur: ReturnType<typeof userEvent.setup>, pin = '482915') {
  await utilisateur.type(screen.getByTestId('champ-pin'), pin);
  await utilisateur.click(screen.getByTestId('bouton-creer-proprietaire'));
  await screen.findByTestId('tableau-de-bord');
}

async function deverrouiller(utilisateur: ReturnType<typeof userEvent.setup>, pin: string) {
  await utilisateur.type(screen.getByTestId('login-pin'), pin);
  await utilisateur.click(screen.getByTestId('bouton-deverrouiller'));
}

describe('App start-up', () => {
  it('shows the loading text until the start-up ends', async () => {
    let terminer!: (etat: EtatDemarrage) => void;
    render(<App demarrer={() => new Promise((resolve) => (terminer = resolve))} />);
    expect(screen.getByRole('status').textContent).toBe('Chargement de VELMOR Studio CM Pro...');
    await vi.waitFor(() => expect(terminer).toBeDefined()); // the owner's start-up follows the mode detection
    expect(screen.getByRole('status').textContent).toBe('Chargement de VELMOR Studio CM Pro...');
    await act(async () => terminer(await demarrerAppareilMaitre()));
    expect(screen.queryByRole('status')).toBeNull();
    expect(screen.getByTestId('ecran-initialisation')).toBeTruthy();
  });

  it.each([
    [new DOMException('Version change transaction was aborted', 'VersionError'), "la base locale a été créée par une version plus récente de l'application"],
    [new DOMException('The quota has been exceeded.', 'QuotaExceededError'), 'espace de stockage insuffisant sur cet ordinateur'],
    [new TypeError("Cannot read properties of undefined (reading 'transaction')"), 'erreur inattendue'],
  ])('says in French why the start-up failed, never with the raw error (%s)', async (raison, texte) => {
    const console_ = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    render(<App demarrer={() => Promise.reject(raison)} />);
    expect((await screen.findByRole('alert')).textContent).toBe(`Échec du démarrage : ${texte}`);
    expect(console_).toHaveBeenCalledWith('Démarrage :', raison);
    console_.mockRestore();
  });

  it('initialises, locks by hand, refuses a wrong PIN and unlocks with the right one', async () => {
    const utilisateur = await demarrer();
    await creerProprietaire(utilisateur);
    expect(screen.getByRole('heading', { level: 1 }).textContent).toBe('Tableau de bord — Mon Entreprise');
    expect(sessionStorage.getItem(CLE_SESSION)).toMatch(/^[0-9a-f-]{36}$/);

    await utilisateur.click(screen.getByTestId('bouton-verrouiller'));
    expect(screen.getByTestId('ecran-connexion')).toBeTruthy();
    expect(screen.getByText('Session verrouillée manuellement.')).toBeTruthy();
    expect(sessionStorage.getItem(CLE_SESSION)).toBeNull();

    await deverrouiller(utilisateur, '000000');
    await vi.waitFor(() => expect(screen.getByRole('alert').textContent).toBe('Code PIN incorrect. Veuillez réessayer.'));
    await deverrouiller(utilisateur, '482915');
    await screen.findByTestId('tableau-de-bord');
    expect(screen.getByText('proprietaire').tagName).toBe('STRONG');
  });

  it('stays unlocked over a reload of the window, and asks for the PIN at a new start', async () => {
    await creerProprietaire(await demarrer());
    cleanup();
    await demarrer(); // same window: the session store is kept
    expect(screen.getByTestId('tableau-de-bord')).toBeTruthy();

    cleanup();
    sessionStorage.clear(); // the application was closed
    await demarrer();
    expect(screen.getByTestId('ecran-connexion')).toBeTruthy();
    expect(screen.getByText('Saisissez votre code PIN à 6 chiffres pour accéder à vos données locales.')).toBeTruthy();
  });

  it('locks after 15 minutes without input and comes back to the home screen', async () => {
    vi.useFakeTimers({ toFake: ['setInterval', 'clearInterval', 'Date'] });
    const utilisateur = await demarrer();
    await creerProprietaire(utilisateur);
    await act(async () => vi.advanceTimersByTime(15 * 60_000));
    expect(screen.getByText("Verrouillage automatique après 15 minutes d'inactivité.")).toBeTruthy();
    await deverrouiller(utilisateur, '482915');
    await screen.findByTestId('tableau-de-bord');
    // The watch starts afresh at the unlock.
    await act(async () => vi.advanceTimersByTime(14 * 60_000));
    expect(screen.getByTestId('tableau-de-bord')).toBeTruthy();
  });

  it('starts despite a damaged profile and an account with an unknown role, read as "Lecteur"', async () => {
    await ecrireDansTransaction([TABLE_COMPTES, TABLE_PARAMETRES], async (transaction) => {
      await transaction.objectStore(TABLE_COMPTES).put({ id: 'c1', identifiant: 'ancien', nom_complet: 'Ancien', role: 'superviseur', actif: true });
      await transaction.objectStore(TABLE_PARAMETRES).put({ cle: 'structure', valeur: { nomOrganisme: 42, paysCode: 'ZZ' } });
    });
    sessionStorage.setItem(CLE_SESSION, 'c1');
    await demarrer();
    expect(screen.getByRole('heading', { level: 1 }).textContent).toBe('Tableau de bord — Mon Entreprise');
    expect(screen.getByTestId('tableau-de-bord').textContent).toContain('Ancien (Lecteur)');
  });

  it('switches the theme and remembers it for the account', async () => {
    const utilisateur = await demarrer();
    expect(document.documentElement.getAttribute('data-theme')).toBe('clair');
    await creerProprietaire(utilisateur);
    await utilisateur.click(screen.getByTestId('bouton-theme'));
    expect(document.documentElement.getAttribute('data-theme')).toBe('sombre');
    const id = sessionStorage.getItem(CLE_SESSION);
    expect(localStorage.getItem(`velmor-theme-${id}`)).toBe('sombre');
    expect(localStorage.getItem('velmor-theme')).toBe('sombre');
    expect(document.documentElement.style.getPropertyValue('--velmor-field-height')).toBe('44px');
  });

  it("shows the theme of the account that unlocks, not the previous one's", async () => {
    const utilisateur = await demarrer();
    await creerProprietaire(utilisateur);
    await utilisateur.click(screen.getByTestId('bouton-theme'));
    await creerCollaborateur({ nomComplet: 'Jean Mbemba', identifiant: 'jean', motDePasse: 'secret', pin: '111111' });
    const jean = (await lireComptes()).find((compte) => compte.identifiant === 'jean')!;
    localStorage.setItem(`velmor-theme-${jean.id}`, 'clair');

    cleanup();
    await demarrer(); // reload: the owner's session goes on, with both accounts read
    expect(document.documentElement.getAttribute('data-theme')).toBe('sombre');
    await utilisateur.click(screen.getByTestId('bouton-verrouiller'));
    await utilisateur.selectOptions(screen.getByTestId('login-identifiant'), 'jean');
    await deverrouiller(utilisateur, '111111');
    await screen.findByTestId('tableau-de-bord');
    expect(screen.getByTestId('tableau-de-bord').textContent).toContain('Jean Mbemba (Opérateur)');
    expect(document.documentElement.getAttribute('data-theme')).toBe('clair');
    expect(localStorage.getItem(`velmor-theme-${jean.id}`)).toBe('clair');
  });
});
