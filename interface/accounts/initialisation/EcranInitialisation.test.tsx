import { cleanup, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { baseVierge } from '../../core/stockage/baseDeTest.test-utils';
import { lireComptes } from '../identification/compte';
import { lireStructure } from '../../core/structure/stockageStructure';
import { CLE_BROUILLON_INITIALISATION } from './brouillon';
import { EcranInitialisation } from './EcranInitialisation';

vi.mock('../identification/secret', async (original) => {
  const module = await original<typeof import('../identification/secret')>();
  return { ...module, hacherSecret: (secret: string, sel: string) => module.hacherSecret(secret, sel, 2) };
});

const brouillonStocke = () => JSON.parse(localStorage.getItem(CLE_BROUILLON_INITIALISATION) ?? 'null');

function afficher() {
  const surProprietaireCree = vi.fn();
  render(<EcranInitialisation surProprietaireCree={surProprietaireCree} />);
  return { surProprietaireCree, utilisateur: userEvent.setup() };
}

beforeEach(() => {
  baseVierge();
  localStorage.clear();
});
afterEach(cleanup);

describe('EcranInitialisation', () => {
  it('creates the owner from step 1 with the initial values', async () => {
    const { surProprietaireCree, utilisateur } = afficher();
    expect(screen.getByTestId('champ-identifiant')).toHaveProperty('value', 'proprietaire');
    expect(screen.getByTestId('champ-pays')).toHaveProperty('value', 'CG');
    expect(screen.getByRole('option', { selected: true }).textContent).toBe('République du Congo (+242 — FCFA)');
    await utilisateur.type(screen.getByTestId('champ-pin'), '000000');
    await utilisateur.click(screen.getByTestId('bouton-creer-proprietaire'));

    await vi.waitFor(() => expect(surProprietaireCree).toHaveBeenCalledOnce());
    const [compte] = await lireComptes();
    expect(compte).toMatchObject({ identifiant: 'proprietaire', nom_complet: 'proprietaire', role: 'proprietaire' });
    expect(surProprietaireCree.mock.calls[0][0]).toEqual(compte);
    expect(await lireStructure()).toEqual({
      nomOrganisme: 'Mon Entreprise',
      niveaux: [],
      paysCode: 'CG',
      devise: 'FCFA',
      mentionsDroite: 'République du Congo\nDevise : FCFA (XAF)',
      villeSignature: 'Brazzaville',
      signataireTitre: '',
      signataireNom: '',
      signataireFonction: 'Le Directeur',
      afficherLogo: false,
      apposerSignature: false,
      apposerCachet: false,
    });
    expect(localStorage.getItem(CLE_BROUILLON_INITIALISATION)).toBeNull();
  });

  it('uses step 2: trimmed values, a cleared function gives "Le Responsable", the chosen country', async () => {
    const { surProprietaireCree, utilisateur } = afficher();
    await utilisateur.clear(screen.getByTestId('champ-identifiant'));
    await utilisateur.type(screen.getByTestId('champ-identifiant'), ' Mireille ');
    await utilisateur.selectOptions(screen.getByTestId('champ-pays'), 'CD');
    await utilisateur.type(screen.getByTestId('champ-pin'), '482915');
    await utilisateur.click(screen.getByRole('button', { name: 'Configurer ma structure' }));
    await utilisateur.type(screen.getByTestId('champ-nom-structure'), '  Agence Kanza ');
    await utilisateur.clear(screen.getByTestId('champ-ville-signature'));
    await utilisateur.type(screen.getByTestId('champ-signataire-nom'), 'Mireille Ngoma');
    await utilisateur.clear(screen.getByTestId('champ-signataire-fonction'));
    await utilisateur.click(screen.getByTestId('bouton-creer-proprietaire'));

    await vi.waitFor(() => expect(surProprietaireCree).toHaveBeenCalledOnce());
    expect(await lireComptes()).toMatchObject([{ identifiant: 'Mireille', nom_complet: 'Mireille Ngoma' }]);
    expect(await lireStructure()).toMatchObject({
      nomOrganisme: 'Agence Kanza',
      paysCode: 'CD',
      devise: 'CDF',
      mentionsDroite: 'République démocratique du Congo\nDevise : CDF (CDF)',
      villeSignature: 'Kinshasa', // emptied by the user: the country's own city
      signataireNom: 'Mireille Ngoma',
      signataireFonction: 'Le Responsable',
    });
  });

  it('keeps digits only in the PIN, six at most, and refuses bad input while keeping what was typed', async () => {
    const { surProprietaireCree, utilisateur } = afficher();
    const pin = screen.getByTestId('champ-pin');
    await utilisateur.type(pin, '12a3-4 5');
    expect(pin).toHaveProperty('value', '12345');
    await utilisateur.click(screen.getByTestId('bouton-creer-proprietaire'));
    expect(screen.getByRole('alert').textContent).toBe('Le code PIN doit comporter exactement 6 chiffres.');
    expect(screen.getByRole('alert').className).toBe('velmor-error');

    await utilisateur.type(pin, '67');
    expect(pin).toHaveProperty('value', '123456');
    await utilisateur.clear(screen.getByTestId('champ-identifiant'));
    await utilisateur.type(screen.getByTestId('champ-identifiant'), '   ');
    await utilisateur.click(screen.getByTestId('bouton-creer-proprietaire'));
    expect(screen.getByRole('alert').textContent).toBe("L'identifiant Propriétaire est obligatoire.");
    expect(pin).toHaveProperty('value', '123456');
    expect(surProprietaireCree).not.toHaveBeenCalled();
    expect(await lireComptes()).toEqual([]);
  });

  it('takes a refusal about the PIN back to the step that has the PIN, and drops it once the PIN is right', async () => {
    const { utilisateur } = afficher();
    await utilisateur.type(screen.getByTestId('champ-pin'), '123');
    await utilisateur.click(screen.getByRole('button', { name: 'Configurer ma structure' }));
    await utilisateur.click(screen.getByTestId('bouton-creer-proprietaire'));
    expect(screen.getByRole('alert').textContent).toBe('Le code PIN doit comporter exactement 6 chiffres.');
    expect(screen.getByTestId('champ-pin')).toHaveProperty('value', '123');
    await utilisateur.type(screen.getByTestId('champ-pin'), '45');
    expect(screen.getByRole('alert')).toBeTruthy();
    await utilisateur.type(screen.getByTestId('champ-pin'), '6');
    expect(screen.queryByRole('alert')).toBeNull();

    await utilisateur.clear(screen.getByTestId('champ-identifiant'));
    await utilisateur.click(screen.getByTestId('bouton-creer-proprietaire'));
    await utilisateur.click(screen.getByRole('button', { name: 'Configurer ma structure' }));
    expect(screen.queryByRole('alert')).toBeNull(); // the first step's message stays with it
  });

  it.each([
    ['the default city follows the country', 'Brazzaville', 'CI', 'Abidjan'],
    ['an emptied city takes the country one', '', 'TD', "N'Djamena"],
    ['a typed city is kept', 'Pointe-Noire', 'GA', 'Pointe-Noire'],
  ])('signing city when the country changes: %s', async (_cas, ville, pays, attendue) => {
    const { utilisateur } = afficher();
    await utilisateur.click(screen.getByRole('button', { name: 'Configurer ma structure' }));
    await utilisateur.clear(screen.getByTestId('champ-ville-signature'));
    if (ville) await utilisateur.type(screen.getByTestId('champ-ville-signature'), ville);
    await utilisateur.click(screen.getByRole('button', { name: 'Précédent' }));
    await utilisateur.selectOptions(screen.getByTestId('champ-pays'), pays);
    await utilisateur.click(screen.getByRole('button', { name: 'Configurer ma structure' }));
    expect(screen.getByTestId('champ-ville-signature')).toHaveProperty('value', attendue);
  });

  it('creates one owner however fast the button is pressed twice', async () => {
    const { surProprietaireCree, utilisateur } = afficher();
    await utilisateur.type(screen.getByTestId('champ-pin'), '111111');
    const bouton = screen.getByTestId('bouton-creer-proprietaire');
    bouton.click();
    bouton.click();
    await vi.waitFor(() => expect(surProprietaireCree).toHaveBeenCalledOnce());
    expect(await lireComptes()).toHaveLength(1);
  });

  it('saves progress without the PIN and restores it when reopened', async () => {
    const { utilisateur } = afficher();
    await utilisateur.clear(screen.getByTestId('champ-identifiant'));
    await utilisateur.type(screen.getByTestId('champ-identifiant'), 'Mireille');
    await utilisateur.type(screen.getByTestId('champ-pin'), '482915');
    await utilisateur.selectOptions(screen.getByTestId('champ-pays'), 'SN');
    await utilisateur.click(screen.getByRole('button', { name: 'Configurer ma structure' }));
    await utilisateur.type(screen.getByTestId('champ-nom-structure'), 'Agence');
    expect(brouillonStocke()).toEqual({
      etape: 2,
      identifiant: 'Mireille',
      nomOrganisme: 'Agence',
      paysCode: 'SN',
      villeSignature: 'Dakar',
      signataireNom: '',
      signataireFonction: 'Le Directeur',
    });
    expect(localStorage.getItem(CLE_BROUILLON_INITIALISATION)).not.toContain('482915');

    cleanup();
    afficher();
    expect(screen.getByTestId('champ-nom-structure')).toHaveProperty('value', 'Agence');
    await userEvent.click(screen.getByRole('button', { name: 'Précédent' }));
    expect(screen.getByTestId('champ-identifiant')).toHaveProperty('value', 'Mireille');
    expect(screen.getByTestId('champ-pays')).toHaveProperty('value', 'SN');
    expect(screen.getByTestId('champ-pin')).toHaveProperty('value', '');
  });

  it.each([
    ['unparsable text', '{"etape": 2,'],
    ['a list', '[1, 2]'],
    ['wrong types and an unknown country', JSON.stringify({ etape: '2', identifiant: 12, paysCode: 'ZZ', nomOrganisme: null })],
  ])('starts from the initial values over a damaged saved progress: %s', (_cas, texte) => {
    localStorage.setItem(CLE_BROUILLON_INITIALISATION, texte);
    afficher();
    expect(screen.getByTestId('champ-identifiant')).toHaveProperty('value', 'proprietaire');
    expect(screen.getByTestId('champ-pays')).toHaveProperty('value', 'CG');
  });
});
