import { cleanup, render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { base64VersOctets } from '../../bridge/base64';
import { baseVierge } from '../../core/stockage/baseDeTest.test-utils';
import { dechiffrerSauvegarde } from '../sauvegarde/chiffrement';
import { CarteSauvegardesAuto } from './CarteSauvegardesAuto';
import { DOSSIER_DEFAUT, installerHoteDeTest, retirerHoteDeTest, type HoteDeTest } from './hoteDeTest.test-utils';

const PHRASE = 'Tournesol 2026!';
let hote: HoteDeTest;

function monter() {
  const surMessage = vi.fn();
  render(<CarteSauvegardesAuto surMessage={surMessage} iterations={1_000} />);
  return { surMessage, utilisateur: userEvent.setup() };
}

const champ = (testId: string) => screen.getByTestId(testId) as HTMLInputElement;
const erreur = () => screen.getByTestId('erreur-sauvegarde-auto').textContent;

beforeEach(() => {
  baseVierge();
  localStorage.clear();
  hote = installerHoteDeTest();
});

afterEach(() => {
  cleanup();
  retirerHoteDeTest();
});

describe('turning the automatic backups on', () => {
  it.each([
    ['a five-character passphrase', 'abcde', 'abcde', DOSSIER_DEFAUT, 'La phrase secrète doit contenir au moins 6 caractères.'],
    ['two different entries', PHRASE, PHRASE + ' ', DOSSIER_DEFAUT, 'Les deux saisies de la phrase secrète ne correspondent pas.'],
    [
      'a relative folder',
      PHRASE,
      PHRASE,
      'Sauvegardes',
      'Indiquez le chemin complet du dossier (par exemple /home/vous/Sauvegardes), ou laissez le dossier proposé.',
    ],
  ])('refuses %s under the form, keeps nothing', async (_cas, phrase, confirmation, dossier, message) => {
    const { utilisateur } = monter();
    await waitFor(() => expect(champ('input-dossier-auto').value).toBe(DOSSIER_DEFAUT));
    await utilisateur.type(champ('input-phrase-auto'), phrase);
    await utilisateur.type(champ('input-phrase-auto-confirmation'), confirmation);
    await utilisateur.clear(champ('input-dossier-auto'));
    await utilisateur.type(champ('input-dossier-auto'), dossier);
    await utilisateur.click(screen.getByTestId('btn-activer-sauvegardes-auto'));
    expect(erreur()).toBe(message);
    await utilisateur.type(champ('input-phrase-auto'), 'x');
    expect(erreur()).toBe('');
    expect(hote.appels('enregistrer_cle_sauvegarde_auto')).toEqual([]);
  });

  it('keeps the derived key with the folder typed, writes a first backup there that opens with the passphrase, and shows it', async () => {
    const { utilisateur, surMessage } = monter();
    await waitFor(() => expect(champ('input-dossier-auto').value).toBe(DOSSIER_DEFAUT));
    expect(screen.getByTestId('carte-sauvegardes-auto').textContent).toContain(
      'La clé dérivée de votre phrase (jamais la phrase elle-même) est conservée sur cet ordinateur, lisible par votre seul compte, pour que les sauvegardes se fassent sans saisie.',
    );
    await utilisateur.type(champ('input-phrase-auto'), PHRASE);
    await utilisateur.type(champ('input-phrase-auto-confirmation'), PHRASE);
    await utilisateur.clear(champ('input-dossier-auto'));
    await utilisateur.type(champ('input-dossier-auto'), '/media/cle-usb/Velmor{Enter}');

    await waitFor(() =>
      expect(screen.getByTestId('statut-sauvegarde-auto').textContent).toMatch(
        /^Dernière sauvegarde automatique : \d{2}\/\d{2}\/\d{4} à \d{2}:\d{2} — VELMOR-auto-.+\.json$/,
      ),
    );
    const [{ contenu }] = hote.appels('enregistrer_cle_sauvegarde_auto');
    expect(JSON.parse(String(contenu))).toEqual({
      version: 1,
      cle: expect.stringMatching(/^[0-9a-f]{64}$/),
      sel: expect.stringMatching(/^[0-9a-f]{32}$/),
      iterations: 1_000,
      dossier: '/media/cle-usb/Velmor',
    });
    expect(String(contenu)).not.toContain(PHRASE);

    const [ecriture] = hote.appels('ecrire_sauvegarde_auto');
    expect(ecriture.dossier).toBe('/media/cle-usb/Velmor');
    const enveloppe = JSON.parse(new TextDecoder().decode(base64VersOctets(String(ecriture.contenuBase64))));
    expect(await dechiffrerSauvegarde(enveloppe, PHRASE)).toMatchObject({ application: 'com.velmor.studio_cm' });

    expect(screen.getByTestId('dossier-sauvegardes-auto').textContent).toBe('Dossier : /media/cle-usb/Velmor');
    expect(surMessage).toHaveBeenLastCalledWith(
      expect.stringMatching(/^Sauvegardes automatiques activées\. Dernière sauvegarde automatique : .+ — VELMOR-auto-/),
    );
    expect(screen.queryByTestId('input-phrase-auto')).toBeNull();
  });

  it('says so when the host cannot keep the key, and stays off', async () => {
    hote.refus.set('enregistrer_cle_sauvegarde_auto', 'Écriture fichier impossible : support en lecture seule');
    const { utilisateur, surMessage } = monter();
    await waitFor(() => expect(champ('input-dossier-auto').value).toBe(DOSSIER_DEFAUT));
    await utilisateur.type(champ('input-phrase-auto'), PHRASE);
    await utilisateur.type(champ('input-phrase-auto-confirmation'), PHRASE + '{Enter}');
    await waitFor(() => expect(surMessage).toHaveBeenCalled());
    expect(surMessage).toHaveBeenCalledWith(
      "Activation impossible : la clé n'a pas pu être conservée sur cet ordinateur (Écriture fichier impossible : support en lecture seule).",
    );
    expect(screen.getByTestId('btn-activer-sauvegardes-auto')).toBeTruthy();
    expect(hote.appels('ecrire_sauvegarde_auto')).toEqual([]);
  });
});

describe('when they are on', () => {
  async function activer() {
    const vue = monter();
    await waitFor(() => expect(champ('input-dossier-auto').value).toBe(DOSSIER_DEFAUT));
    await vue.utilisateur.type(champ('input-phrase-auto'), PHRASE);
    await vue.utilisateur.type(champ('input-phrase-auto-confirmation'), PHRASE + '{Enter}');
    // The first backup runs right after the key is kept.
    await waitFor(() => expect(vue.surMessage).toHaveBeenCalledWith(expect.stringContaining('Sauvegardes automatiques activées.')), { timeout: 5_000 });
    return vue;
  }

  it('a failed "Sauvegarder maintenant" shows its reason on the card until a backup succeeds', async () => {
    const { utilisateur, surMessage } = await activer();
    hote.refus.set('ecrire_sauvegarde_auto', 'Création dossier impossible : espace disque insuffisant');
    await utilisateur.click(screen.getByTestId('btn-sauvegarde-auto-maintenant'));
    await waitFor(() =>
      expect(screen.getByTestId('echec-sauvegarde-auto').textContent).toMatch(
        /^Échec de la sauvegarde automatique du .+ : Création dossier impossible : espace disque insuffisant \(dossier « .+ »\)\.$/,
      ),
    );
    expect(surMessage).toHaveBeenLastCalledWith(screen.getByTestId('echec-sauvegarde-auto').textContent);
    hote.refus.clear();
    await utilisateur.click(screen.getByTestId('btn-sauvegarde-auto-maintenant'));
    await waitFor(() => expect(screen.queryByTestId('echec-sauvegarde-auto')).toBeNull());
  });

  it('"Désactiver" erases the key and brings the form back; a restart reads the key afresh', async () => {
    const { utilisateur, surMessage } = await activer();
    cleanup();
    monter();
    await screen.findByTestId('btn-desactiver-sauvegardes-auto');
    await utilisateur.click(screen.getByTestId('btn-desactiver-sauvegardes-auto'));
    await screen.findByTestId('input-phrase-auto');
    expect(hote.cle).toBeNull();
    expect(surMessage).not.toHaveBeenCalledWith(expect.stringContaining('impossible'));
  });

  it('a key file that cannot be read is said, with "Désactiver" to start again', async () => {
    hote.cle = 'illisible';
    monter();
    expect((await screen.findByTestId('echec-sauvegarde-auto')).textContent).toBe(
      'La clé des sauvegardes automatiques conservée sur cet ordinateur est illisible : désactivez puis réactivez les sauvegardes automatiques.',
    );
    expect(screen.getByTestId('btn-desactiver-sauvegardes-auto')).toBeTruthy();
  });
});
