// The one queue of automatic backups of the running application, shared by its triggers (lock, closing,
// hourly check) and the settings card, so that two writes never overlap. It backs up the profile held in
// memory by the session, which the session hands over with `suivreStructure`. The backup engine (payload,
// cipher, file writer) loads with the first backup, not with the start of the application.

import { creerPlanificateur, type Planificateur } from './planificateur';
import { structureParDefaut, type Structure } from '../../core';
import { magasinDeModule } from '../../ui';

// Both kept for the life of the window; the queue is made at first use, reading the remembered state then.
const structureCourante = magasinDeModule<() => Structure>(() => structureParDefaut);
const instance = magasinDeModule<Planificateur>(() =>
  creerPlanificateur({
    executer: async (instant) => (await import('./sauvegardeAuto')).sauvegarderAutomatiquement(structureCourante.lire()(), instant),
  }),
);

export const planificateurAuto = instance.lire;

/** Where the backups read the profile in memory from. */
export function suivreStructure(lire: () => Structure): void {
  structureCourante.ecrire(lire);
}
