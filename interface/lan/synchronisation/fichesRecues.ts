// Told when the cycle has stored collaborators' changes, so the home counters are read again.

const rappels = new Set<() => void>();

export function surFichesRecues(rappel: () => void): () => void {
  rappels.add(rappel);
  return () => {
    rappels.delete(rappel);
  };
}

export function signalerFichesRecues(): void {
  for (const rappel of [...rappels]) rappel();
}
