// The message the module workspace shows for a print.

import { libelleOrientation } from '../mise-en-page/geometrie';
import type { Orientation } from '../types';
import type { ResultatImpression } from './imprimerViaCadre';

/** The workspace's message for a print result, or for the error that stopped it. */
export function messageImpression(resultat: Partial<ResultatImpression> | Error, orientation: Orientation | string): string {
  if (resultat instanceof Error) return 'Erreur impression : ' + resultat.message;
  const libelle = libelleOrientation(orientation);
  if (resultat.message) return resultat.message + ' (' + libelle + ')';
  return resultat.ok ? 'Impression prête (' + libelle + ').' : 'Impression impossible.';
}
