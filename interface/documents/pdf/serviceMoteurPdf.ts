// The conversation between the page and the rendering worker. The page first asks the worker to load the
// engine ("charger") and waits for "pret" before sending documents; each document carries an id, and its
// answer (the Base64 text, or the engine's error message) carries the same id, so that several documents
// may be in flight and each caller gets its own.

import type { MoteurPdf } from './typesPdf';

export type DemandeMoteur = { type: 'charger' } | { type: 'rendre'; id: number; definition: object };

export type ReponseMoteur =
  | { type: 'pret'; famille: string }
  | { type: 'echec'; message: string }
  | { type: 'rendu'; id: number; base64: string }
  | { type: 'erreur'; id: number; message: string };

const message = (raison: unknown): string => (raison instanceof Error ? raison.message : String(raison));

/** The worker's answer to one request; `charger` gives the engine, loaded once (chargeurPdfmake.ts). */
export async function repondreDemande(demande: DemandeMoteur, charger: () => Promise<MoteurPdf>): Promise<ReponseMoteur> {
  if (demande.type === 'charger') {
    try {
      return { type: 'pret', famille: (await charger()).famille };
    } catch (raison) {
      return { type: 'echec', message: message(raison) };
    }
  }
  try {
    return { type: 'rendu', id: demande.id, base64: await (await charger()).rendre(demande.definition) };
  } catch (raison) {
    return { type: 'erreur', id: demande.id, message: message(raison) };
  }
}
