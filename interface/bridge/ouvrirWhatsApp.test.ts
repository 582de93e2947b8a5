import { afterEach, describe, expect, it, vi } from 'vitest';
import { installerHote, retirerHote } from './hote.test-utils';
import { adresseWhatsApp, ouvrirWhatsApp } from './ouvrirWhatsApp';
import { NUMERO_SUPPORT } from './parametres';

const MESSAGE_OUVERT = "WhatsApp s'est ouvert avec votre message : appuyez sur Envoyer dans WhatsApp.";

afterEach(() => {
  retirerHote();
  vi.restoreAllMocks();
});

describe('adresseWhatsApp', () => {
  it.each([
    ['+225 (07) 01-02-03-04', 'https://wa.me/2250701020304?text=Bonjour'],
    ['+225 07 00 00 00 00', 'https://wa.me/2250700000000?text=Bonjour'],
    // No number: WhatsApp lets the user choose the conversation, nobody is addressed by default.
    [undefined, 'https://wa.me/?text=Bonjour'],
    [null, 'https://wa.me/?text=Bonjour'],
    ['', 'https://wa.me/?text=Bonjour'],
    ['pas de numéro', 'https://wa.me/?text=Bonjour'],
    ['٠٧ 12', 'https://wa.me/12?text=Bonjour'],
  ])('sends to the digits of %j', (numero, attendu) => {
    expect(adresseWhatsApp('Bonjour', numero)).toBe(attendu);
  });

  it('reaches the support line only when the caller names it', () => {
    expect(adresseWhatsApp('Aide', NUMERO_SUPPORT)).toBe('https://wa.me/2250700000000?text=Aide');
  });

  it('percent-encodes the message as a URI component', () => {
    const message = "Contrat n° 12 : 150 000 FCFA\nÀ payer avant le 05/03 & merci ! (ok) ~*'-_.?#+=";
    expect(adresseWhatsApp(message)).toBe(
      'https://wa.me/?text=' +
        "Contrat%20n%C2%B0%2012%20%3A%20150%20000%20FCFA%0A%C3%80%20payer%20avant%20le%2005%2F03%20%26%20merci%20!%20(ok)%20~*'-_.%3F%23%2B%3D",
    );
  });

  it('sends a cut emoji as a replacement character instead of failing', () => {
    expect(adresseWhatsApp('Top \uD83C')).toBe('https://wa.me/?text=Top%20%EF%BF%BD');
    expect(adresseWhatsApp('\uDF89 😀')).toBe('https://wa.me/?text=%EF%BF%BD%20%F0%9F%98%80');
  });
});

describe('ouvrirWhatsApp', () => {
  it('opens the link through the host when it accepts it', async () => {
    const invoquer = vi.fn(async () => null);
    installerHote({ invoquer });
    const ouvrir = vi.spyOn(window, 'open').mockImplementation(() => null);

    const resultat = await ouvrirWhatsApp('Salut', '07 01');
    expect(invoquer).toHaveBeenCalledWith('ouvrir_url_externe', { url: 'https://wa.me/0701?text=Salut' });
    expect(ouvrir).not.toHaveBeenCalled();
    expect(resultat).toEqual({ ok: true, url: 'https://wa.me/0701?text=Salut', message: MESSAGE_OUVERT });
  });

  it.each([
    [
      'refuses it',
      () => Promise.reject(new Error("Adresse refusée : seule l'ouverture volontaire de WhatsApp est autorisée.")),
      "WhatsApp n'a pas pu s'ouvrir : Adresse refusée : seule l'ouverture volontaire de WhatsApp est autorisée.",
    ],
    [
      'finds no program for the link',
      () => {
        throw "Ouverture externe impossible : aucun programme n'est associé à ce type de fichier ou de lien";
      },
      "WhatsApp n'a pas pu s'ouvrir : Ouverture externe impossible : aucun programme n'est associé à ce type de fichier ou de lien",
    ],
  ])('reports a failure, and opens no other window, when the host %s', async (_cas, invoquer, message) => {
    installerHote({ invoquer });
    const ouvrir = vi.spyOn(window, 'open').mockImplementation(() => null);

    const resultat = await ouvrirWhatsApp('Salut');
    expect(ouvrir).not.toHaveBeenCalled();
    expect(resultat).toEqual({ ok: false, url: 'https://wa.me/?text=Salut', message });
  });

  it('opens a new window without opener or referrer in a plain browser', async () => {
    const ouvrir = vi.spyOn(window, 'open').mockImplementation(() => null);
    const resultat = await ouvrirWhatsApp('Salut', '+33 6 12');
    expect(ouvrir).toHaveBeenCalledWith('https://wa.me/33612?text=Salut', '_blank', 'noopener,noreferrer');
    expect(resultat).toEqual({ ok: true, url: 'https://wa.me/33612?text=Salut', message: MESSAGE_OUVERT });
  });

  it('reports a failure when the browser refuses the new window', async () => {
    vi.spyOn(window, 'open').mockImplementation(() => {
      throw new Error('blocked');
    });
    expect(await ouvrirWhatsApp('Salut')).toEqual({
      ok: false,
      url: 'https://wa.me/?text=Salut',
      message: "WhatsApp n'a pas pu s'ouvrir : le navigateur a bloqué la nouvelle fenêtre.",
    });
  });
});
