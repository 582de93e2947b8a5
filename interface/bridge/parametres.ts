// Build-time settings of the interface's host calls. The native host's file and link commands use the same
// values on their side; change them in both places together.

/** Product name; the folder under Documents where files are saved is derived from it. */
export const NOM_PRODUIT = 'VELMOR Studio CM Pro';

/** Host name of WhatsApp's click-to-chat service: links are "https://" + this + "/" + number. */
export const HOTE_WHATSAPP = 'wa.me';

/** International number of the support line, digits only: the recipient when the caller gives none. */
export const NUMERO_SUPPORT = '2250700000000';
