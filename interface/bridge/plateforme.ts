// What the interface asks of the machine it runs on, one implementation per platform: the desktop window,
// whose native host runs the commands, saves files under Documents and opens links
// (plateformeBureau.ts); a plain browser (a collaborator's device, a preview), which has the browser's own
// ways or none (plateformeNavigateur.ts). Which one is chosen once, at first use (choixPlateforme.ts):
// callers ask the chosen platform, never the page, whether there is a host.
//
// No operation of a platform throws: every failure comes back as a value with the text to show.

import type { ArgumentsHote, CommandeHote, ResultatHote } from '../definitions';
import type { ReponseHote } from './hote';

/** Outcome of a save, shown by the caller. */
export interface ResultatFichier {
  ok: boolean;
  message: string;
  /** Full path written by the host, or the file name of a browser download. */
  chemin?: string;
}

/** Outcome of opening an address outside the application; `erreur` says why it did not open. */
export type ResultatOuverture = { ok: true } | { ok: false; erreur: string };

/** The arguments of a call of `C`: none for a command that takes none, else its named arguments. */
export type ArgumentsAppel<C extends CommandeHote> = keyof ArgumentsHote<C> extends never ? [] : [valeurs: ArgumentsHote<C>];

export interface Plateforme {
  /** True in the desktop window, whose host runs the commands; false in a plain browser. */
  readonly avecHote: boolean;
  /**
   * Runs host command `commande` with its named arguments; the value has the kind the command declares.
   * Without a host every command answers "Hôte natif indisponible".
   */
  appeler<C extends CommandeHote>(commande: C, ...valeurs: ArgumentsAppel<C>): Promise<ReponseHote<ResultatHote<C>>>;
  /** Saves `contenuBase64` (standard Base64) as `nomFichier`; opens it afterwards when `ouvrirApres` and the host can. */
  enregistrerFichier(nomFichier: string, typeMedia: string, contenuBase64: string, ouvrirApres: boolean): Promise<ResultatFichier>;
  /** Opens `url` outside the application (WhatsApp's click-to-chat link). */
  ouvrirLienExterne(url: string): Promise<ResultatOuverture>;
}
