// The conflict queue as React state: the component renders again whenever the queue changes (the queue
// is a new array after each change).

import { useMagasin } from '../../ui';
import { fileConflits } from '../conflits/file';
import type { ConflitSync } from '../types';

export function useFileConflits(): readonly ConflitSync[] {
  return useMagasin(fileConflits);
}
