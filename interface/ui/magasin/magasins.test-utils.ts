// A fresh window for the tests: every module's magasin back to its starting value, as after a reload. The
// test set-up does it before each test; a test that plays a restart of the application calls it too.

import { magasinsDeModule } from './magasin';

export function oublierMagasinsDeModule(): void {
  for (const magasin of magasinsDeModule) magasin.reinitialiser();
}
