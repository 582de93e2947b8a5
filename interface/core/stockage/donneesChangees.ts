// "Données changées": raised after every read-write transaction of the local store has committed (a
// save, a deletion, an import, a profile change, a restore…). The owner's device listens to publish a
// fresh snapshot to its collaborators; the signal says nothing of what changed, only that something may
// have.

type Rappel = () => void;

const rappels = new Set<Rappel>();

/** Calls `rappel` after each committed write; returns the unsubscription. */
export function surDonneesChangees(rappel: Rappel): () => void {
  rappels.add(rappel);
  return () => {
    rappels.delete(rappel);
  };
}

/** Tells every listener; a failing listener neither stops the others nor reaches the writer. */
export function signalerDonneesChangees(): void {
  for (const rappel of [...rappels]) {
    try {
      rappel();
    } catch {
      // a listener's fault is its own
    }
  }
}
