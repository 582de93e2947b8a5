// The record sheet's "WhatsApp" button as its user meets it in the desktop window: the summary goes to the
// record's own number or to the conversation the user picks, never to a number nobody chose; when the
// host cannot open WhatsApp the banner says so as a failure and the summary is there to copy.

import { cleanup, screen, waitFor, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installerHote, retirerHote } from '../../bridge/hote.test-utils';
import { module1 } from '../../core/catalogue/module1';
import { module4 } from '../../core/catalogue/module4';
import { enregistrerFiche } from '../../core/stockage/enregistrement';
import { message, monter, nouvelleFenetre, proprietaire } from '../espaceDeTest.test-utils';

const OUVERT = 'WhatsApp ouvert avec le récapitulatif de la fiche.';
const ECHEC = "WhatsApp n'a pas pu s'ouvrir sur cet ordinateur : copiez le récapitulatif ci-dessous et collez-le dans votre conversation.";
const RECAPITULATIF_CONTACT = '*Agence Kanza — Fiche contact*\n- Nom / Marque / Influenceur : Awa Kanza\n- WhatsApp / Tél. : +225 07 00 00 00 00';

/** The host's bridge in the desktop window; `invoquer` answers every command. */
function hote(invoquer: (commande: string, args: Record<string, unknown>) => Promise<string | null>) {
  const espion = vi.fn(invoquer);
  installerHote({ invoquer: espion });
  return espion;
}

/** Mounts the contacts with one record and opens its sheet. */
async function ficheContact(telephone: string) {
  await enregistrerFiche(module4.table, { nom_complet: 'Awa Kanza', telephone }, 'mireille');
  const monte = monter({ moduleId: 'module4', contexte: { ...proprietaire, indicatifPays: '+242' } });
  await monte.utilisateur.click(await screen.findByRole('button', { name: /^Ouvrir / }));
  return { ...monte, fiche: screen.getByTestId('fiche-module4') };
}

const aCopier = () => screen.queryByTestId('recapitulatif-a-copier');

beforeEach(nouvelleFenetre);
afterEach(() => {
  cleanup();
  retirerHote();
  vi.restoreAllMocks();
});

describe('WhatsApp summary of a record', () => {
  it.each([
    ['+225 07 00 00 00 00', 'https://wa.me/2250700000000?text='],
    // A local number gets the organisation's dialling code.
    ['06 500 10 01', 'https://wa.me/242065001001?text='],
    // A note is no number: the user picks the conversation.
    ['à demander', 'https://wa.me/?text='],
  ])('sends the summary of a contact whose number reads %j to %s…', async (telephone, debut) => {
    const invoquer = hote(async () => null);
    const { utilisateur, fiche } = await ficheContact(telephone);
    await utilisateur.click(within(fiche).getByRole('button', { name: 'WhatsApp' }));
    await waitFor(() => expect(message()).toBe(OUVERT));

    expect(invoquer).toHaveBeenCalledTimes(1);
    const { url } = invoquer.mock.calls[0][1] as { url: string };
    expect(url.startsWith(debut)).toBe(true);
    expect(new URL(url).searchParams.get('text')).toBe(
      `*Agence Kanza — Fiche contact*\n- Nom / Marque / Influenceur : Awa Kanza\n- WhatsApp / Tél. : ${telephone}`,
    );
    expect(aCopier()).toBeNull();
  });

  it('lets the user choose the conversation for a record without a number', async () => {
    const invoquer = hote(async () => null);
    await enregistrerFiche(module1.table, { numero_contrat: 'CON-7', nom_client: 'Kanza' }, 'mireille');
    const { utilisateur } = monter();
    await utilisateur.click(await screen.findByRole('button', { name: /^Ouvrir / }));
    await utilisateur.click(within(screen.getByTestId('fiche-module1')).getByRole('button', { name: 'WhatsApp' }));
    await waitFor(() => expect(message()).toBe(OUVERT));
    expect(invoquer).toHaveBeenCalledWith('ouvrir_url_externe', {
      url: 'https://wa.me/?text=' + encodeURIComponent('*Agence Kanza — Contrat CM*\n- N° contrat : CON-7\n- Marque / Personnalité : Kanza'),
    });
  });
});

describe('WhatsApp that cannot open', () => {
  const sansProgramme = () =>
    hote(() => Promise.reject(new Error("Ouverture externe impossible : aucun programme n'est associé à ce type de fichier ou de lien")));

  it('says so as a failure and offers the summary to copy, until the message is closed', async () => {
    sansProgramme();
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const ouvrir = vi.spyOn(window, 'open').mockImplementation(() => null);
    const { utilisateur, fiche } = await ficheContact('+225 07 00 00 00 00');
    await utilisateur.click(within(fiche).getByRole('button', { name: 'WhatsApp' }));

    await waitFor(() => expect(message()).toBe(ECHEC));
    expect(screen.getByTestId('message-info-module').className).toContain('echec');
    expect(ouvrir).not.toHaveBeenCalled();
    const zone = screen.getByRole('textbox', { name: 'Récapitulatif de la fiche' }) as HTMLTextAreaElement;
    expect([zone.value, zone.readOnly]).toEqual([RECAPITULATIF_CONTACT, true]);

    const ecrire = vi.spyOn(navigator.clipboard, 'writeText').mockResolvedValue(undefined);
    await utilisateur.click(screen.getByRole('button', { name: 'Copier le récapitulatif' }));
    expect(ecrire).toHaveBeenCalledWith(RECAPITULATIF_CONTACT);
    expect(within(aCopier()!).getByRole('status').textContent).toBe('Récapitulatif copié : collez-le dans votre conversation WhatsApp.');
    expect(message()).toBe(ECHEC);

    await utilisateur.click(screen.getByRole('button', { name: 'Fermer le message' }));
    expect([message(), aCopier()]).toEqual([null, null]);
  });

  it('selects the summary for Ctrl+C when the clipboard refuses it', async () => {
    sansProgramme();
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const { utilisateur, fiche } = await ficheContact('06 500 10 01');
    await utilisateur.click(within(fiche).getByRole('button', { name: 'WhatsApp' }));
    await waitFor(() => expect(aCopier()).not.toBeNull());

    vi.spyOn(navigator.clipboard, 'writeText').mockRejectedValue(new DOMException('refusé', 'NotAllowedError'));
    await utilisateur.click(screen.getByRole('button', { name: 'Copier le récapitulatif' }));
    const zone = screen.getByRole('textbox', { name: 'Récapitulatif de la fiche' }) as HTMLTextAreaElement;
    await waitFor(() => expect(document.activeElement).toBe(zone));
    expect([zone.selectionStart, zone.selectionEnd]).toEqual([0, zone.value.length]);
    expect(within(aCopier()!).getByRole('status').textContent).toBe(
      'Récapitulatif sélectionné : copiez-le (Ctrl+C) puis collez-le dans votre conversation WhatsApp.',
    );
  });

  it('leaves with its failure when the user starts another action', async () => {
    sansProgramme();
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const { utilisateur, fiche } = await ficheContact('+225 07 00 00 00 00');
    await utilisateur.click(within(fiche).getByRole('button', { name: 'WhatsApp' }));
    await waitFor(() => expect(aCopier()).not.toBeNull());

    await utilisateur.click(screen.getByTestId('modifier-fiche-module4'));
    expect([message(), aCopier()]).toEqual([null, null]);
  });
});
