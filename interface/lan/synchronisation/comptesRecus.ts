// The accounts a pull brings back. The server changes an account in one way only: a collaborator's first
// access replaces the initial credentials (salt, PIN and password hashes, `premier_acces` false). While
// it holds such a change it ignores the accounts published to it, so its copies may predate a revocation
// or a reactivation made here; storing them whole would undo it. Only that first-access change is taken.

import type { Compte } from '../../accounts';

const CHAMPS_PREMIER_ACCES = ['sel_hex', 'pin_hash_hex', 'mot_de_passe_hash_hex', 'premier_acces'] as const;

function estCompte(valeur: unknown): valeur is Compte {
  return !!valeur && typeof valeur === 'object' && typeof (valeur as Compte).id === 'string' && (valeur as Compte).id !== '';
}

/** The accounts to store: unknown ones as they come, known ones with their completed first access. */
export function comptesAStocker(locaux: readonly Compte[], recus: readonly unknown[]): Compte[] {
  const parId = new Map(locaux.map((compte) => [compte.id, compte]));
  const aStocker: Compte[] = [];
  for (const recu of recus) {
    if (!estCompte(recu)) continue;
    const local = parId.get(recu.id);
    if (!local) {
      aStocker.push(recu);
    } else if (local.premier_acces === true && recu.premier_acces === false) {
      const mis = { ...local } as Record<string, unknown>;
      for (const champ of CHAMPS_PREMIER_ACCES) mis[champ] = (recu as unknown as Record<string, unknown>)[champ];
      aStocker.push(mis as unknown as Compte);
    }
  }
  return aStocker;
}
