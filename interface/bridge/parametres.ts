// Settings of the interface's host calls, from the definitions shared with the native host (whose file and
// link commands use the same values).

import { HOTE_WHATSAPP, NUMERO_SUPPORT, PRODUIT } from '../definitions';

/** Product name; the folder under Documents where files are saved is derived from it. */
export const NOM_PRODUIT = PRODUIT.nom;

export { HOTE_WHATSAPP, NUMERO_SUPPORT };
