// The workspace's record source in a collaborator's browser: it reads the tables received from the owner's
// server and sends each save or deletion to it through the client (queued while the network is away).

import { uuid, type Fiche, type SourceFiches } from '../../core';
import type { ClientCollaborateur } from './clientCollaborateur';

/**
 * The whole record as the collaborator wants it stored. The server keeps what it is sent, but the form sends
 * only its fields: an edit is laid over the record held here, so that what the form does not show (the
 * example flag, fields of a newer version of the application) survives it, as it does in the local store.
 * The held record's `op_uuid` names the change that last stored it: sent again, the server would take the
 * edit for a repeat and drop it, so each save gets a new one. A new record gets its id here; the server
 * refuses an upsert without one.
 */
export function ficheAEnvoyer(fiches: readonly Fiche[], fiche: Fiche): Fiche {
  if (typeof fiche.id !== 'string' || fiche.id === '') return { ...fiche, id: uuid() };
  const tenue = fiches.find((candidate) => candidate.id === fiche.id);
  if (!tenue) return fiche;
  const { op_uuid: _derniereOperation, ...base } = tenue;
  return { ...base, ...fiche };
}

export function sourceCollaborateur(client: ClientCollaborateur): SourceFiches {
  return {
    async lireFiches(table) {
      return (client.lire().tables[table] ?? []).filter((fiche) => fiche.est_formation !== true);
    },
    async sauvegarderFiche(table, fiche, versionBase) {
      const record = ficheAEnvoyer(client.lire().tables[table] ?? [], fiche);
      const resultat = await client.soumettreChangement({ type: 'upsert', table, record, base_version: versionBase });
      return { ok: resultat.ok, fiche: resultat.fiche, message: resultat.message, conflit: resultat.conflit };
    },
    // No grouped save: a CSV import sends its rows one by one, each queued on its own when offline.
    async supprimerFiches(table, ids) {
      let message: string | undefined;
      for (const id of ids) {
        const resultat = await client.soumettreChangement({ type: 'delete', table, id });
        if (!resultat.ok) return { ok: false, message: resultat.message };
        message = resultat.message;
      }
      return { ok: true, message };
    },
    surChangement(rappel) {
      let tables = client.lire().tables;
      return client.abonner((etat) => {
        if (etat.tables === tables) return;
        tables = etat.tables;
        rappel();
      });
    },
  };
}
