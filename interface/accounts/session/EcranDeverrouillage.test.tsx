import { act, cleanup, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { compteLu, type Compte } from '../identification/compte';
import { hacherSecret } from '../identification/secret';
import { EcranDeverrouillage } from './EcranDeverrouillage';

vi.mock('../identification/secret', async (original) => {
  const module = await original<typeof import('../identification/secret')>();
  return { ...module, hacherSecret: vi.fn((secret: string, sel: string) => module.hacherSecret(secret, sel, 2)) };
});

afterEach(cleanup);

const SEL = '00112233445566778899aabbccddeeff';

async function compte(id: string, identifiant: string, nomComplet: string, pin: string, actif = true): Promise<Compte> {
  return compteLu({ id, identifiant, nom_complet: nomComplet, role: 'proprietaire', sel_hex: SEL, pin_hash_hex: await hacherSecret(pin, SEL), actif });
}

function afficher(comptes: Compte[], raison = '') {
  const surDeverrouille = vi.fn();
  render(<EcranDeverrouillage comptes={comptes} raison={raison} surDeverrouille={surDeverrouille} />);
  return { surDeverrouille, utilisateur: userEvent.setup() };
}

describe('EcranDeverrouillage', () => {
  it('offers a list of the active accounts when there are several', async () => {
    const comptes = [
      await compte('a', 'Mireille', 'Mireille Ngoma', '111111'),
      await compte('b', 'jean', 'Jean Mbemba', '222222'),
      await compte('c', 'paul', 'Paul', '333333', false),
    ];
    afficher(comptes);
    const liste = screen.getByTestId('login-identifiant');
    expect(liste.tagName).toBe('SELECT');
    expect(liste).toHaveProperty('value', 'Mireille');
    expect(screen.getAllByRole('option').map((option) => option.textContent)).toEqual(['Mireille Ngoma (Mireille)', 'Jean Mbemba (jean)']);
  });

  it('offers a text input prefilled with the only active account', async () => {
    afficher([await compte('c', 'paul', 'Paul', '333333', false), await compte('a', 'Mireille', 'Mireille Ngoma', '111111')]);
    const champ = screen.getByTestId('login-identifiant');
    expect(champ.tagName).toBe('INPUT');
    expect(champ).toHaveProperty('value', 'Mireille');
  });

  it('shows the lock reason, or the default text', async () => {
    afficher([], 'Session verrouillée manuellement.');
    expect(screen.getByText('Session verrouillée manuellement.')).toBeTruthy();
    cleanup();
    afficher([]);
    expect(screen.getByText('Session verrouillée — Déverrouillage local par PIN')).toBeTruthy();
  });

  it('counts the digits with the dots and the status text', async () => {
    const { utilisateur } = afficher([await compte('a', 'Mireille', 'M', '111111')]);
    const etat = screen.getByTestId('login-pin-etat');
    const pleins = () => document.querySelectorAll('.velmor-pin-point-plein').length;
    expect(etat.textContent).toBe('Saisissez vos 6 chiffres');
    await utilisateur.type(screen.getByTestId('login-pin'), '1x2345');
    expect(etat.textContent).toBe('5 / 6 chiffres saisis');
    expect(pleins()).toBe(5);
    await utilisateur.type(screen.getByTestId('login-pin'), '67');
    expect(screen.getByTestId('login-pin')).toHaveProperty('value', '123456');
    expect(etat.textContent).toBe('PIN complet — prêt à déverrouiller');
    expect(pleins()).toBe(6);

    // A PIN pasted with its blanks keeps all six digits.
    await utilisateur.clear(screen.getByTestId('login-pin'));
    await utilisateur.paste('48 29 15');
    expect(screen.getByTestId('login-pin')).toHaveProperty('value', '482915');
  });

  it('answers three wrong PINs the same way, emptying only the PIN, then unlocks with the right one', async () => {
    const mireille = await compte('a', 'Mireille', 'Mireille Ngoma', '482915');
    const { surDeverrouille, utilisateur } = afficher([mireille, await compte('b', 'jean', 'Jean', '111111')]);
    for (const faux of ['000000', '482916', '111111']) {
      await utilisateur.type(screen.getByTestId('login-pin'), faux);
      await utilisateur.click(screen.getByTestId('bouton-deverrouiller'));
      await vi.waitFor(() => expect(screen.getByRole('alert').textContent).toBe('Code PIN incorrect. Veuillez réessayer.'));
      expect(screen.getByTestId('login-pin')).toHaveProperty('value', '');
      expect(screen.getByTestId('login-identifiant')).toHaveProperty('value', 'Mireille');
    }
    expect(surDeverrouille).not.toHaveBeenCalled();
    await utilisateur.type(screen.getByTestId('login-pin'), '4');
    expect(screen.getByRole('alert').textContent).toBe('');
    await utilisateur.type(screen.getByTestId('login-pin'), '82915');
    await utilisateur.click(screen.getByTestId('bouton-deverrouiller'));
    await vi.waitFor(() => expect(surDeverrouille).toHaveBeenCalledWith(mireille));
  });

  it('refuses a revoked account before any PIN check, and finds an identifier typed in capitals', async () => {
    const comptes = [await compte('a', 'Mireille', 'M', '482915'), await compte('b', 'jean', 'J', '111111', false)];
    vi.mocked(hacherSecret).mockClear();
    const { surDeverrouille, utilisateur } = afficher(comptes);
    const identifiant = screen.getByTestId('login-identifiant');
    await utilisateur.clear(identifiant);
    await utilisateur.type(identifiant, 'JEAN');
    await utilisateur.type(screen.getByTestId('login-pin'), '111111');
    await utilisateur.click(screen.getByTestId('bouton-deverrouiller'));
    expect(screen.getByRole('alert').textContent).toBe('Ce compte a été révoqué par le Propriétaire.');
    expect(hacherSecret).not.toHaveBeenCalled();
    expect(screen.getByTestId('login-pin')).toHaveProperty('value', '111111');

    await utilisateur.clear(identifiant);
    expect(screen.getByRole('alert').textContent).toBe('');
    await utilisateur.type(identifiant, 'MIREILLE');
    await utilisateur.clear(screen.getByTestId('login-pin'));
    await utilisateur.type(screen.getByTestId('login-pin'), '482915');
    await utilisateur.click(screen.getByTestId('bouton-deverrouiller'));
    await vi.waitFor(() => expect(surDeverrouille).toHaveBeenCalledWith(comptes[0]));
  });

  it('shows the busy state and takes no second submission while the PIN is verified', async () => {
    const mireille = await compte('a', 'Mireille', 'M', '482915');
    let terminer!: (hash: string) => void;
    vi.mocked(hacherSecret).mockClear();
    vi.mocked(hacherSecret).mockImplementationOnce(() => new Promise((resolve) => (terminer = resolve)));
    const { surDeverrouille, utilisateur } = afficher([mireille]);
    await utilisateur.type(screen.getByTestId('login-pin'), '482915');
    await utilisateur.click(screen.getByTestId('bouton-deverrouiller'));
    const bouton = screen.getByTestId('bouton-deverrouiller') as HTMLButtonElement;
    expect(bouton.textContent).toBe('Vérification...');
    expect(bouton.disabled).toBe(true);
    expect(screen.getByTestId('login-pin-etat').textContent).toBe('Vérification sécurisée…');
    bouton.form!.requestSubmit();
    expect(hacherSecret).toHaveBeenCalledOnce();
    await act(async () => terminer(mireille.pin_hash_hex));
    expect(surDeverrouille).toHaveBeenCalledOnce();
  });

  it.each([
    ['', '123456', 'Sélectionnez ou saisissez votre identifiant.'],
    ['Mireille', '1234', 'Saisissez votre code PIN personnel à 6 chiffres.'],
    ['inconnu', '123456', 'Identifiant introuvable sur cet appareil.'],
  ])('refuses "%s" / "%s" with its message', async (identifiant, pin, message) => {
    const { utilisateur } = afficher([await compte('a', 'Mireille', 'M', '482915')]);
    await utilisateur.clear(screen.getByTestId('login-identifiant'));
    if (identifiant) await utilisateur.type(screen.getByTestId('login-identifiant'), identifiant);
    await utilisateur.type(screen.getByTestId('login-pin'), pin);
    await utilisateur.click(screen.getByTestId('bouton-deverrouiller'));
    expect(screen.getByRole('alert').textContent).toBe(message);
  });
});
