// The conflict queue as React state: the component renders again whenever the queue changes (the queue
// is a new array after each change).

import { useSyncExternalStore } from 'react';
import { fileConflits } from '../conflits/file';
import type { ConflitSync } from '../types';

const abonner = (rappel: () => void) => fileConflits.abonner(rappel);

export function useFileConflits(): readonly ConflitSync[] {
  return useSyncExternalStore(abonner, fileConflits.lire);
}
