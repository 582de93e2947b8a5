// Publishing the snapshot, and knowing whether the server has seen the latest local change: every
// committed write of the store moves the data's generation on, and a publication records the generation
// its snapshot was read at.

import { type Structure, surDonneesChangees } from '../../core';
import { publierSnapshotWifi } from '../serveur/commandes';
import { construireSnapshot } from './snapshot';

let generationDonnees = 0;
let generationPubliee = 0;

surDonneesChangees(() => {
  generationDonnees++;
});

/** Builds the snapshot and hands it to the server. Fails with the command's error. */
export async function publierSnapshot(structureEnMemoire?: Structure): Promise<void> {
  // Writes committed before the snapshot's read are in it; those after are not.
  const generation = generationDonnees;
  const snapshot = await construireSnapshot(structureEnMemoire);
  const resultat = await publierSnapshotWifi(snapshot);
  if (resultat.ok) generationPubliee = Math.max(generationPubliee, generation);
}

/** True when a local change was committed after the snapshot last published was read. */
export function publicationEnRetard(): boolean {
  return generationDonnees > generationPubliee;
}
