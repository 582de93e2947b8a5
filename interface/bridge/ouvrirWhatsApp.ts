// Handing a message to WhatsApp through its click-to-chat link: the user reviews it and presses Send.
//
// The link goes to the number the caller gives, and to nobody in particular when it gives none: WhatsApp
// then asks the user to pick the conversation. A record's details are never sent to a number the user did
// not choose; a caller that means the maker's support line passes NUMERO_SUPPORT itself.
import { plateforme } from './choixPlateforme';
import { HOTE_WHATSAPP } from './parametres';

/** Outcome of opening WhatsApp, with the address that was (or could not be) opened. */
export interface ResultatWhatsApp {
  ok: boolean;
  message: string;
  url: string;
}

const MESSAGE_WHATSAPP_OUVERT = "WhatsApp s'est ouvert avec votre message : appuyez sur Envoyer dans WhatsApp.";
const DEBUT_ECHEC = "WhatsApp n'a pas pu s'ouvrir : ";

// A lone UTF-16 surrogate (say, an emoji cut in half by a length limit) makes encodeURIComponent throw;
// it is sent as U+FFFD instead.
const SURROGAT_ISOLE = /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g;

/**
 * The click-to-chat address for `message`, sent to the digits of `numero` (an international number);
 * without a number, or one holding no digit, the address names no recipient and WhatsApp lets the user
 * choose the conversation.
 */
export function adresseWhatsApp(message: string, numero?: string | null): string {
  const chiffres = (numero ?? '').replace(/[^0-9]/g, '');
  const texte = encodeURIComponent(message.replace(SURROGAT_ISOLE, '\uFFFD'));
  return 'https://' + HOTE_WHATSAPP + '/' + chiffres + '?text=' + texte;
}

/**
 * Opens WhatsApp with `message`: through the host in the desktop window, else in a new browser window.
 * In the desktop window a refusal of the host is final: the web view opens no other window, so trying one
 * would only hide the failure.
 */
export async function ouvrirWhatsApp(message: string, numero?: string | null): Promise<ResultatWhatsApp> {
  const url = adresseWhatsApp(message, numero);
  const ouverture = await plateforme().ouvrirLienExterne(url);
  if (!ouverture.ok) return { ok: false, url, message: DEBUT_ECHEC + ouverture.erreur };
  return { ok: true, url, message: MESSAGE_WHATSAPP_OUVERT };
}
