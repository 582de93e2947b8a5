// What the user reads when an operation fails. Errors raised by the browser or the store carry English
// texts meant for developers ("The transaction was aborted", "QuotaExceededError"…): the user gets a French
// description of the kind of failure instead, and the raw error goes to the console for whoever diagnoses.

/** French descriptions of the failures the local store and the browser report, by DOMException name. */
const DESCRIPTIONS: Readonly<Record<string, string>> = Object.freeze({
  QuotaExceededError: 'espace de stockage insuffisant sur cet ordinateur',
  VersionError: "la base locale a été créée par une version plus récente de l'application",
  InvalidStateError: "la base locale n'est pas disponible (fermée ou en cours de mise à jour)",
  NotAllowedError: 'le stockage local est refusé par le navigateur',
  SecurityError: 'le stockage local est refusé par le navigateur',
  ConstraintError: 'une donnée portant le même identifiant existe déjà',
  DataError: 'une donnée a été refusée par la base locale',
  DataCloneError: 'une donnée a été refusée par la base locale',
  NotFoundError: 'une donnée attendue est introuvable dans la base locale',
  ReadOnlyError: 'la base locale est en lecture seule',
  TransactionInactiveError: "l'opération a été interrompue avant la fin",
  AbortError: "l'opération a été interrompue avant la fin",
  TimeoutError: "l'opération a pris trop de temps",
  UnknownError: 'la base locale a rencontré une erreur interne',
});

export const DESCRIPTION_ECHEC_INCONNU = 'erreur inattendue';

/** A failure of the interface's own, whose message is a French text written for the user. */
export class ErreurVelmor extends Error {
  override name = 'ErreurVelmor';
}

/** A French description of `raison`, never the raw text of a browser or library error. */
export function texteEchec(raison: unknown): string {
  if (raison instanceof ErreurVelmor) return raison.message;
  const nom = raison && typeof raison === 'object' ? (raison as { name?: unknown }).name : undefined;
  if (typeof nom === 'string' && Object.hasOwn(DESCRIPTIONS, nom)) return DESCRIPTIONS[nom];
  return DESCRIPTION_ECHEC_INCONNU;
}

/** `texteEchec`, after writing the raw error to the console under `contexte`. */
export function signalerEchec(contexte: string, raison: unknown): string {
  console.error(`${contexte} :`, raison);
  return texteEchec(raison);
}
