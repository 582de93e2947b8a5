// The one queue of automatic backups of the running application, shared by its triggers (lock, closing,
// hourly check) and the settings card, so that two writes never overlap. It backs up the profile held in
// memory by the session, which the session hands over with `suivreStructure`.

import { structureParDefaut, type Structure } from '../../accounts';
import { creerPlanificateur, type Planificateur } from './planificateur';
import { sauvegarderAutomatiquement } from './sauvegardeAuto';

let structureCourante: () => Structure = structureParDefaut;
let instance: Planificateur | null = null;

export function planificateurAuto(): Planificateur {
  instance ??= creerPlanificateur({ executer: (instant) => sauvegarderAutomatiquement(structureCourante(), instant) });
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
