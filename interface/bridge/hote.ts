// The native host's bridge as the page sees it. Inside the desktop window the host defines `velmorHote` on
// the page's global object before any script of the page runs; in a plain browser (a collaborator's device)
// it is absent. Only the choice of the platform (choixPlateforme.ts) looks for it.

/** The bridge object the native host puts on the page. */
export interface HoteVelmor {
  /** Runs a host command; resolves with its text result (null for "nothing"), rejects with its error text. */
  invoquer(commande: string, args: Record<string, unknown>): Promise<string | null>;
}

/** Outcome of one host command: its value, or the host's error text. */
export type ReponseHote<V = string | null> = { ok: true; valeur: V } | { ok: false; erreur: string };

/** The bridge the host put on the page, or null in a plain browser. */
export function hoteDeLaPage(): HoteVelmor | null {
  const candidat = (globalThis as { velmorHote?: unknown }).velmorHote;
  if (candidat && typeof (candidat as HoteVelmor).invoquer === 'function') return candidat as HoteVelmor;
  return null;
}

/** The text of a failure, whatever was thrown: an Error's message, a plain string, or anything else. */
export function texteErreur(raison: unknown): string {
  if (typeof raison === 'string') return raison;
  if (raison instanceof Error) return raison.message;
  if (raison && typeof (raison as { message?: unknown }).message === 'string') {
    return (raison as { message: string }).message;
  }
  return String(raison);
}
