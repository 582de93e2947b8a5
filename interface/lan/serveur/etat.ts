// The server status before the host has said anything, and the base address that invitation links use.

import type { EtatServeurWifi } from './types';

/** The port the owner's server listens on. */
export const PORT_SERVEUR_WIFI = 47820;

/** The status shown until the host gives one: stopped, on this machine, nobody connected. */
export function etatParDefaut(): EtatServeurWifi {
  return { actif: false, ip: '127.0.0.1', port: PORT_SERVEUR_WIFI, url_base: '', sessions: [], revision: 0 };
}

/** The address of the page itself ("http://localhost:5173" in a browser preview); empty when unknown. */
export function originePage(): string {
  const origine = (globalThis as { location?: { origin?: unknown } }).location?.origin;
  return typeof origine === 'string' && origine !== 'null' ? origine : '';
}

/**
 * The base of the links given to collaborators: the server's address while it runs, otherwise the page's
 * own origin (the link is rewritten from the server's address once sharing starts).
 */
export function lienBaseWifi(etat: Pick<EtatServeurWifi, 'actif' | 'url_base'>): string {
  return etat.actif && etat.url_base ? etat.url_base : originePage();
}
