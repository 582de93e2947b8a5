// The page's side of the rendering worker: starts it, waits until its engine is loaded, then hands it
// documents and matches each answer to its caller by id.

import type { DemandeMoteur, ReponseMoteur } from './serviceMoteurPdf';
import type { MoteurPdf } from './typesPdf';

/** The part of a Worker used here, replaceable in tests. */
export interface PortTravailleur {
  postMessage(demande: DemandeMoteur): void;
  addEventListener(type: 'message', ecouteur: (evenement: { data: ReponseMoteur }) => void): void;
  addEventListener(type: 'error' | 'messageerror', ecouteur: (evenement: unknown) => void): void;
  terminate(): void;
}

/**
 * Longest wait for the worker's engine to be loaded before the page renders on its own instead. Loading
 * takes one to two seconds on these machines; the wait only matters for a worker that starts but never
 * answers, which would otherwise leave the document waiting for ever.
 */
export const DELAI_DEMARRAGE_TRAVAILLEUR_MS = 20_000;

const TRAVAILLEUR_ARRETE = "le travailleur de rendu PDF s'est arrêté";

const description = (evenement: unknown): string =>
  evenement && typeof evenement === 'object' && 'message' in evenement && (evenement as ErrorEvent).message
    ? String((evenement as ErrorEvent).message)
    : TRAVAILLEUR_ARRETE;

/**
 * The engine of a started worker. Rejects, and ends the worker, when it fails to start, fails to load the
 * engine or says nothing within `delaiMs`. Once started, a worker that stops (it ran out of memory on a
 * huge document, say) rejects the documents in flight and calls `surPerte`, so that the next document
 * starts another.
 */
export function demarrerMoteurTravailleur(creer: () => PortTravailleur, surPerte: () => void, delaiMs = DELAI_DEMARRAGE_TRAVAILLEUR_MS): Promise<MoteurPdf> {
  return new Promise<MoteurPdf>((resoudre, rejeter) => {
    const port = creer();
    const enAttente = new Map<number, { resoudre: (base64: string) => void; rejeter: (raison: Error) => void }>();
    let suivant = 1;
    let pret = false;
    let perdu = false;

    const abandonner = (raison: Error) => {
      clearTimeout(minuterie);
      port.terminate();
      if (!pret) {
        rejeter(raison);
        return;
      }
      if (perdu) return;
      perdu = true;
      for (const appel of enAttente.values()) appel.rejeter(raison);
      enAttente.clear();
      surPerte();
    };
    const minuterie = setTimeout(() => abandonner(new Error(`le moteur PDF du travailleur ne s'est pas chargé en ${delaiMs} ms`)), delaiMs);

    const moteur = (famille: string): MoteurPdf => ({
      famille,
      rendre: (definition) =>
        new Promise<string>((resoudreRendu, rejeterRendu) => {
          if (perdu) throw new Error(TRAVAILLEUR_ARRETE);
          const id = suivant++;
          // A definition that cannot be copied (a function in it) throws here, before anything is pending.
          port.postMessage({ type: 'rendre', id, definition });
          enAttente.set(id, { resoudre: resoudreRendu, rejeter: rejeterRendu });
        }),
    });

    port.addEventListener('message', ({ data }) => {
      if (data.type === 'pret') {
        pret = true;
        clearTimeout(minuterie);
        resoudre(moteur(data.famille));
      } else if (data.type === 'echec') {
        abandonner(new Error(data.message));
      } else {
        const appel = enAttente.get(data.id);
        enAttente.delete(data.id);
        if (data.type === 'rendu') appel?.resoudre(data.base64);
        else appel?.rejeter(new Error(data.message));
      }
    });
    // A worker whose script cannot be fetched or run (a missing chunk, a refusal by the page's security
    // policy) reports it here, not to the constructor.
    port.addEventListener('error', (evenement) => abandonner(new Error(description(evenement))));
    port.addEventListener('messageerror', () => abandonner(new Error('réponse illisible du travailleur de rendu PDF')));
    port.postMessage({ type: 'charger' });
  });
}
