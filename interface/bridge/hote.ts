// The one place that knows how to reach the native host. Inside the desktop window the host defines
// `velmorHote` on the page's global object; in a plain browser (a collaborator's device) it is absent and
// every operation of this folder takes its browser fallback instead.

/** The bridge object the native host puts on the page. */
export interface HoteVelmor {
  /** Runs a host command; resolves with its text result (null for "nothing"), rejects with its error text. */
  invoquer(commande: string, args: Record<string, unknown>): Promise<string | null>;
}

/** Outcome of one host command: its value, or the host's error text. */
export type ReponseHote = { ok: true; valeur: string | null } | { ok: false; erreur: string };

function hoteCourant(): HoteVelmor | null {
  const candidat = (globalThis as { velmorHote?: unknown }).velmorHote;
  if (candidat && typeof (candidat as HoteVelmor).invoquer === 'function') return candidat as HoteVelmor;
  return null;
}

/** True when the interface runs inside the native host's window. */
export function hotePresent(): boolean {
  return hoteCourant() !== null;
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

/**
 * Calls a host command by name with its named arguments. Never throws: a rejection of the bridge, a bridge
 * that throws synchronously, or a missing bridge all come back as `ok` false with a text.
 */
export async function appelerHote(commande: string, args: Record<string, unknown> = {}): Promise<ReponseHote> {
  const hote = hoteCourant();
  if (!hote) return { ok: false, erreur: 'Hôte natif indisponible' };
  try {
    const valeur = await hote.invoquer(commande, args);
    return { ok: true, valeur: valeur ?? null };
  } catch (raison) {
    return { ok: false, erreur: texteErreur(raison) };
  }
}
