// Every interface test starts with an empty in-memory IndexedDB, and in a fresh window: every module's
// magasin back to its starting value.
import 'fake-indexeddb/auto';
import { beforeEach } from 'vitest';
import { oublierMagasinsDeModule } from './ui/magasin/magasins.test-utils';

beforeEach(oublierMagasinsDeModule);
