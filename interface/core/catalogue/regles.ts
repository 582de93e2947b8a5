// The dynamic parts of the module definitions: default values of new records, computed fields and KPI
// formulas. Each rule is a small named function referenced from the definitions.

import { dateDuJour } from '../valeurs/dates';
import { versNombre } from '../valeurs/nombres';
import type { Fiche, Formule, RegleAuto, RegleCalcul } from './types';

/** Status that sums leave out. No module offers it, but records imported by CSV may carry it. */
export const STATUT_ANNULE = 'Annulée';

/** A field read as a number; missing, empty or non-numeric counts 0. */
export function lireOperande(fiche: Readonly<Fiche>, cle: string): number {
  return versNombre(fiche[cle]) ?? 0;
}

// ---- auto: values of a new record

/**
 * Code rule: "<prefix>-<local year>-<last four digits of the time in ms>", e.g. CON-2026-4821. Only a
 * suggestion: the user may change it and nothing checks that it is unique.
 */
export function regleCode(prefixe: string): RegleAuto {
  return (maintenant) => `${prefixe}-${maintenant.getFullYear()}-${String(maintenant.getTime()).slice(-4)}`;
}

/** Today rule: the local date as JJ/MM/AAAA. */
export const regleAujourdhui: RegleAuto = (maintenant) => dateDuJour(maintenant);

// ---- calcule: computed fields

/** Total: max(0, quantite × prix_unitaire). */
export const regleTotal: RegleCalcul = (fiche) => Math.max(0, lireOperande(fiche, 'quantite') * lireOperande(fiche, 'prix_unitaire'));

/** Remainder: max(0, Total − montant_verse). */
export const regleReste: RegleCalcul = (fiche) => Math.max(0, regleTotal(fiche) - lireOperande(fiche, 'montant_verse'));

// ---- formules: KPIs over a list of records

/** Sum of a field over the records whose `statut` is not exactly "Annulée". */
export function sommeHorsAnnulees(cle: string): Formule {
  return (fiches) => fiches.reduce((total, fiche) => (fiche.statut === STATUT_ANNULE ? total : total + lireOperande(fiche, cle)), 0);
}

/** Number of records whose `statut` equals the given option. */
export function compteStatut(option: string): Formule {
  return (fiches) => fiches.filter((fiche) => fiche.statut === option).length;
}

/** Number of all records. */
export const compteTout: Formule = (fiches) => fiches.length;
