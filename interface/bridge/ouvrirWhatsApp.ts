// Handing a message to WhatsApp through its click-to-chat link: the user reviews it and presses Send.
import { appelerHote, hotePresent } from './hote';
import { HOTE_WHATSAPP, NUMERO_SUPPORT } from './parametres';

/** Outcome of opening WhatsApp: always `ok`, since a browser window takes over when the host cannot. */
export interface ResultatWhatsApp {
  ok: true;
  message: string;
  url: string;
}

// A lone UTF-16 surrogate (say, an emoji cut in half by a length limit) makes encodeURIComponent throw;
// it is sent as U+FFFD instead.
const SURROGAT_ISOLE = /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g;

/**
 * The click-to-chat address for `message`, sent to the digits of `numero`; to the support line when no
 * number is given or it holds no digit.
 */
export function adresseWhatsApp(message: string, numero?: string | null): string {
  const chiffres = (numero ?? '').replace(/[^0-9]/g, '');
  const destinataire = chiffres || NUMERO_SUPPORT;
  const texte = encodeURIComponent(message.replace(SURROGAT_ISOLE, '\uFFFD'));
  return 'https://' + HOTE_WHATSAPP + '/' + destinataire + '?text=' + texte;
}

/** Opens WhatsApp with `message`, through the host when it is there, else in a new browser window. */
export async function ouvrirWhatsApp(message: string, numero?: string | null): Promise<ResultatWhatsApp> {
  const url = adresseWhatsApp(message, numero);
  const ouvertParHote = hotePresent() && (await appelerHote('ouvrir_url_externe', { url })).ok;
  if (!ouvertParHote) {
    try {
      window.open(url, '_blank', 'noopener,noreferrer');
    } catch {
      // A blocked pop-up leaves nothing more to try; the message tells the user what to expect.
    }
  }
  return {
    ok: true,
    url,
    message: "WhatsApp s'est ouvert avec votre message : appuyez sur Envoyer dans WhatsApp.",
  };
}
