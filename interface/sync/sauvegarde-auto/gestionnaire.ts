// The one queue of automatic backups of the running application, shared by its triggers (lock, closing,
// hourly check) and the settings card, so that two writes never overlap. It backs up the profile held in
// memory by the session, which the session hands over with `suivreStructure`. The backup engine (payload,
// cipher, file writer) loads with the first backup, not with the start of the application.

import { creerPlanificateur, type Planificateur } from './planificateur';
import { structureParDefaut, type Structure } from '../../core';

let structureCourante: () => Structure = structureParDefaut;
let instance: Planificateur | null = null;

export function planificateurAuto(): Planificateur {
  instance ??= creerPlanificateur({
    executer: async (instant) => (await import('./sauvegardeAuto')).sauvegarderAutomatiquement(structureCourante(), instant),
  });
  return instance;
}

/** Where the backups read the profile in memory from. */
export function suivreStructure(lire: () => Structure): void {
  structureCourante = lire;
}

/** A new queue on next use, reading its remembered state afresh (tests). */
export function oublierPlanificateurAuto(): void {
  instance = null;
  structureCourante = structureParDefaut;
}
