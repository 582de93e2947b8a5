// Settling a conflict on this installation: the chosen version is stored over the record with a version
// above both sides, so that every installation that later receives it takes it as the newer one.

import {
  CLES_ENVELOPPE,
  ecrireDansTransaction,
  instantIso,
  TABLE_JOURNAL,
  uuid,
  type Fiche,
  chainerEntree,
  lireQueueJournal,
  exigerTableModule,
} from '../../core';
import type { ChoixConflit, ConflitSync, ResultatSync } from '../types';
import { versionDe } from '../paquets/comparaison';
import { fileConflits } from './file';

/** The envelope fields, which the conflict dialog does not list. */
export const champsIgnoresConflit: readonly string[] = CLES_ENVELOPPE;

export const MESSAGE_ECHEC_RESOLUTION = "La résolution du conflit a échoué : la fiche n'a pas été modifiée.";

/** "Conflit résolu sur 1a2b3c4d-5 (version locale conservée)." */
export function messageResolution(id: string, choix: ChoixConflit): string {
  const issue = choix === 'local' ? 'version locale conservée' : 'version distante appliquée';
  return `Conflit résolu sur ${id.slice(0, 10)} (${issue}).`;
}

/** The chosen version as it will be stored: a version above both sides, a new operation, now. */
export function ficheResolue(conflit: ConflitSync, choix: ChoixConflit, maintenant: Date = new Date()): Fiche {
  const version = Math.max(versionDe(conflit.local), versionDe(conflit.distant)) + 1;
  const choisie = choix === 'local' ? conflit.local : conflit.distant;
  return { ...choisie, id: conflit.id, version_enregistrement: version, op_uuid: uuid(), modifie_le: instantIso(maintenant) };
}

/**
 * Stores the chosen version over the record (directly: the tombstone list is left alone) with its journal
 * entry "CONFLIT_RESOLU_LOCAL" or "CONFLIT_RESOLU_DISTANT", in one transaction; once committed, the
 * conflict leaves the head of the queue. A failure writes nothing and leaves the conflict queued.
 * This is the owner's resolution; a collaborator's browser settles its LAN conflicts through the server.
 */
export async function resoudreConflit(conflit: ConflitSync, choix: ChoixConflit, utilisateur = 'proprietaire'): Promise<ResultatSync> {
  const fiche = ficheResolue(conflit, choix);
  const action = choix === 'local' ? 'CONFLIT_RESOLU_LOCAL' : 'CONFLIT_RESOLU_DISTANT';
  try {
    exigerTableModule(conflit.table);
    await ecrireDansTransaction([conflit.table, TABLE_JOURNAL], async (transaction) => {
      const ecriture = transaction.objectStore(conflit.table).put(fiche);
      const queue = await lireQueueJournal(transaction);
      const details = `version=${String(fiche.version_enregistrement)}`;
      const journal = chainerEntree(transaction, queue, utilisateur || 'proprietaire', action, `${conflit.table}:${conflit.id}`, details);
      await Promise.all([ecriture, journal.ecriture]);
    });
  } catch {
    return { ok: false, message: MESSAGE_ECHEC_RESOLUTION };
  }
  // "Reporter" may have emptied the queue meanwhile: only this conflict leaves it.
  if (fileConflits.lire()[0] === conflit) fileConflits.retirerPremier();
  return { ok: true, message: messageResolution(conflit.id, choix) };
}
