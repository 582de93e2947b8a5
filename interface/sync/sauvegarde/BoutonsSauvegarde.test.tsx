import { act, cleanup, render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

import { base64VersOctets } from '../../bridge/base64';
import { enregistrerFichier, type ResultatFichier } from '../../bridge/enregistrerFichier';
import { ecrireDansTransaction, lireFiches, structureParDefaut, type Structure } from '../../core';
import { baseVierge, journalComplet } from '../../core/stockage/baseDeTest.test-utils';
import { creerPileRetour, FournisseurPileRetour } from '../../ui/retour';
import { BoutonsSauvegarde } from './BoutonsSauvegarde';
import { chiffrerSauvegarde, dechiffrerSauvegarde } from './chiffrement';
import { texteEnveloppe } from './enveloppe';

vi.mock('../../bridge/enregistrerFichier', () => ({ enregistrerFichier: vi.fn() }));
const enregistrer = vi.mocked(enregistrerFichier);

const CAISSE = 'caisse_studio_cm';
const PHRASE = 'phrase secrète';
const STRUCTURE: Structure = { ...structureParDefaut(), nomOrganisme: 'Agence Élan' };
const PIECE = {
  id: 'p1',
  op_uuid: 'op-p1',
  version_enregistrement: 2,
  cree_le: '2026-11-20T08:15:30.123Z',
  modifie_le: '2026-11-20T08:15:30.123Z',
  est_exemple: false,
  est_formation: false,
  montant: 5000,
};

/** Holds a promise open until the test lets it go, so that the busy state can be looked at. */
function retenue<T>() {
  let liberer!: (valeur: T) => void;
  const promesse = new Promise<T>((resolve) => (liberer = resolve));
  return { promesse, liberer };
}

function monter() {
  const pile = creerPileRetour();
  const surMessage = vi.fn();
  const surRestauree = vi.fn();
  render(
    <FournisseurPileRetour value={pile}>
      <BoutonsSauvegarde structure={STRUCTURE} utilisateur="awa" surMessage={surMessage} surRestauree={surRestauree} />
    </FournisseurPileRetour>,
  );
  return { pile, surMessage, surRestauree, utilisateur: userEvent.setup() };
}

const dialogue = () => screen.queryByTestId('modal-sauvegarde');
const erreur = () => screen.queryByTestId('erreur-sauvegarde')?.textContent ?? '';
const etatOccupe = () => screen.getByTestId('etat-sauvegarde').textContent;
const boutons = () => [screen.getByRole('button', { name: 'Annuler' }), screen.getByTestId('confirmer-sauvegarde')] as HTMLButtonElement[];

async function choisirFichier(utilisateur: ReturnType<typeof userEvent.setup>, texte: string) {
  await utilisateur.upload(screen.getByTestId('input-restaurer-sauvegarde'), new File([texte], 'scp-sauvegarde-1.velmor.json', { type: 'application/json' }));
}

beforeEach(async () => {
  baseVierge();
  enregistrer.mockReset();
  await ecrireDansTransaction([CAISSE], async (t) => t.objectStore(CAISSE).put(PIECE));
});

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

describe('the backup buttons: export', () => {
  it('refuses five characters, then encrypts and saves, busy until the save ends, and reports the path', async () => {
    const { utilisateur, surMessage } = monter();
    await utilisateur.click(screen.getByTestId('btn-exporter-sauvegarde'));
    expect(dialogue()?.getAttribute('aria-label')).toBe('Sauvegarde chiffrée AES-256-GCM');
    expect(dialogue()?.textContent).toContain('Exporter une sauvegarde chiffrée');

    await utilisateur.type(screen.getByTestId('input-phrase-sauvegarde'), 'abcde{Enter}');
    expect(erreur()).toBe('La phrase secrète doit contenir au moins 6 caractères.');
    await utilisateur.type(screen.getByTestId('input-phrase-sauvegarde'), 'f');
    expect(erreur()).toBe('');

    const sauvegarde = retenue<ResultatFichier>();
    enregistrer.mockReturnValue(sauvegarde.promesse);
    await utilisateur.click(screen.getByTestId('confirmer-sauvegarde'));
    expect(etatOccupe()).toBe('Chiffrement en cours…');
    expect(boutons().map((b) => b.disabled)).toEqual([true, true]);
    await waitFor(() => expect(enregistrer).toHaveBeenCalled(), { timeout: 10_000 });
    await utilisateur.click(screen.getByTestId('confirmer-sauvegarde'));
    expect(enregistrer).toHaveBeenCalledTimes(1);

    const [nom, type, base64, ouvrir] = enregistrer.mock.calls[0];
    expect(nom).toMatch(/^scp-sauvegarde-\d{13}\.velmor\.json$/);
    expect([type, ouvrir]).toEqual(['application/json', false]);
    const enveloppe = JSON.parse(new TextDecoder().decode(base64VersOctets(base64)));
    expect(await dechiffrerSauvegarde(enveloppe, 'abcdef')).toMatchObject({
      structure: STRUCTURE,
      [CAISSE]: [PIECE],
      exporte_le: new Date(Number(nom.slice(15, 28))).toISOString(),
    });

    await act(async () => sauvegarde.liberer({ ok: true, chemin: '/docs/x.json', message: 'Fichier enregistré dans : /docs/x.json' }));
    expect(dialogue()).toBeNull();
    expect(surMessage).toHaveBeenCalledWith('Sauvegarde chiffrée AES-256-GCM créée. Fichier enregistré dans : /docs/x.json');
  }, 15_000);

  it("closes on the saver's failure and shows its message alone", async () => {
    const { utilisateur, surMessage } = monter();
    enregistrer.mockResolvedValue({ ok: false, message: "Échec d'enregistrement Linux : disque plein" });
    await utilisateur.click(screen.getByTestId('btn-exporter-sauvegarde'));
    await utilisateur.type(screen.getByTestId('input-phrase-sauvegarde'), 'abcdef{Enter}');
    await waitFor(() => expect(dialogue()).toBeNull(), { timeout: 10_000 });
    expect(surMessage).toHaveBeenCalledWith("Échec d'enregistrement Linux : disque plein");
  }, 15_000);

  it('keeps the dialog open with "Échec de la sauvegarde." when the records cannot be read', async () => {
    const { utilisateur, surMessage } = monter();
    vi.spyOn(IDBObjectStore.prototype, 'getAll').mockImplementation(() => {
      throw new DOMException('lecture', 'UnknownError');
    });
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    await utilisateur.click(screen.getByTestId('btn-exporter-sauvegarde'));
    await utilisateur.type(screen.getByTestId('input-phrase-sauvegarde'), 'abcdef{Enter}');
    await waitFor(() => expect(erreur()).toBe('Échec de la sauvegarde.'));
    expect(dialogue()).not.toBeNull();
    expect(boutons().map((b) => b.disabled)).toEqual([false, false]);
    expect([enregistrer, surMessage].map((f) => f.mock.calls.length)).toEqual([0, 0]);
  });
});

describe('the backup buttons: restore', () => {
  it('refuses a short or wrong passphrase keeping the dialog and the store, then restores on the right one', async () => {
    const texte = texteEnveloppe(
      await chiffrerSauvegarde({ structure: { nomOrganisme: 'Restaurée' }, [CAISSE]: [PIECE, { ...PIECE, id: 'p2' }] }, PHRASE, 1_000),
    );
    const { utilisateur, surMessage, surRestauree } = monter();
    const selecteur = screen.getByTestId('input-restaurer-sauvegarde') as HTMLInputElement;
    expect(selecteur.accept).toBe('application/json,.json');
    await choisirFichier(utilisateur, texte);
    expect(selecteur.value).toBe('');
    expect(dialogue()?.textContent).toContain('Restaurer une sauvegarde chiffrée');

    const champ = screen.getByTestId('input-phrase-sauvegarde');
    await utilisateur.type(champ, 'phras{Enter}');
    expect(erreur()).toBe('La phrase secrète doit contenir au moins 6 caractères.');
    await utilisateur.clear(champ);
    await utilisateur.type(champ, 'phrase secrete{Enter}');
    await waitFor(() => expect(erreur()).toBe('Phrase secrète incorrecte ou fichier de sauvegarde invalide.'));
    expect(champ).toHaveProperty('value', 'phrase secrete');
    expect(await lireFiches(CAISSE)).toEqual([PIECE]);

    // The derivation is held, so the busy state can be seen.
    const derivation = retenue<void>();
    const deriver = crypto.subtle.deriveBits.bind(crypto.subtle);
    vi.spyOn(crypto.subtle, 'deriveBits').mockImplementation(async (...args) => {
      await derivation.promesse;
      return deriver(...args);
    });
    await utilisateur.clear(champ);
    await utilisateur.type(champ, `${PHRASE}{Enter}`);
    expect(etatOccupe()).toBe('Déchiffrement en cours…');
    expect(boutons().map((b) => b.disabled)).toEqual([true, true]);
    await act(async () => derivation.liberer());

    await waitFor(() => expect(dialogue()).toBeNull());
    expect(surMessage).toHaveBeenCalledWith('Sauvegarde restaurée : 1 module(s), 2 fiche(s).');
    expect(surRestauree).toHaveBeenCalledWith({ ...structureParDefaut(), nomOrganisme: 'Restaurée' });
    expect((await lireFiches(CAISSE)).map((f) => f.id)).toEqual(['p1', 'p2']);
    expect((await journalComplet()).at(-1)).toMatchObject({ utilisateur: 'awa', action: 'RESTAURATION_SAUVEGARDE', details: 'tables=1;lignes=2' });
  });

  it('closes on a back request, on "Annuler" and on Escape, and a second choice of the same file reopens it', async () => {
    const { utilisateur, pile, surMessage } = monter();
    await choisirFichier(utilisateur, '{}');
    expect(pile.fermerSommet()).toBe(true);
    await waitFor(() => expect(dialogue()).toBeNull());
    await choisirFichier(utilisateur, '{}');
    await utilisateur.click(screen.getByRole('button', { name: 'Annuler' }));
    expect(dialogue()).toBeNull();
    await utilisateur.click(screen.getByTestId('btn-exporter-sauvegarde'));
    await utilisateur.keyboard('{Escape}');
    expect(dialogue()).toBeNull();
    expect(pile.fermerSommet()).toBe(false);
    expect(surMessage).not.toHaveBeenCalled();
  });
});
