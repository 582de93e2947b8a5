// Start-up of the master device: open the store, read the accounts and the profile, decide the state.

import { ouvrirBase, lireStructure, type Structure } from '../../core';
import { lireComptes, type Compte } from '../identification/compte';
import { lireCleSession } from './cleSession';
import { deciderDemarrage, type DecisionDemarrage } from './decision';

export interface EtatDemarrage {
  comptes: Compte[];
  structure: Structure;
  decision: DecisionDemarrage;
}

export async function demarrerAppareilMaitre(): Promise<EtatDemarrage> {
  await ouvrirBase();
  const comptes = await lireComptes();
  const decision = deciderDemarrage(comptes, lireCleSession());
  const structure = await lireStructure();
  return { comptes, structure, decision };
}
