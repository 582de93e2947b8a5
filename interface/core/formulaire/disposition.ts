// Layout of the generated form. On wide screens the fields are packed into rows of at most four whose
// base weights add up to at most 100, then each row's weights become integer percentages; a field's
// weight comes from the width profile its nature declares. On phones fields go two by two when both are
// narrow, else one per line.

import type { DefinitionChamp, DefinitionModule, ProfilLargeur } from '../catalogue/types';
import { libelleChamp } from '../valeurs/libelles';

export const POIDS_PROFIL: Readonly<Record<ProfilLargeur, number>> = {
  pleine_largeur: 100,
  etendu: 40,
  genereux: 30,
  modere: 20,
  compact: 10,
};

/** Integer percentages of a row of weights, adding up to 100 (each at least 10 when shared). */
export function pourcentagesLigne(poids: readonly number[]): number[] {
  if (poids.length === 0) return [];
  if (poids.length === 1) return [100];
  const somme = poids.reduce((total, poidsChamp) => total + poidsChamp, 0);
  if (somme === 100) return [...poids];
  const parts = poids.map((poidsChamp) => (poidsChamp / somme) * 100);
  const pct = parts.map((part) => Math.max(10, Math.floor(part)));
  let total = pct.reduce((a, b) => a + b, 0);
  if (total < 100) {
    const ordre = poids
      .map((_, position) => position)
      .sort((a, b) => {
        const fractionA = parts[a] - Math.floor(parts[a]);
        const fractionB = parts[b] - Math.floor(parts[b]);
        if (fractionA !== fractionB) return fractionB - fractionA;
        if (poids[a] !== poids[b]) return poids[b] - poids[a];
        return a - b;
      });
    for (let k = 0; total < 100; k = (k + 1) % ordre.length) {
      pct[ordre[k]] += 1;
      total += 1;
    }
  } else if (total > 100) {
    const ordre = poids.map((_, position) => position).sort((a, b) => (pct[b] !== pct[a] ? pct[b] - pct[a] : a - b));
    for (let passe = 0; passe < 4 && total > 100; passe++) {
      for (const position of ordre) {
        if (total <= 100) break;
        if (pct[position] <= 10) continue;
        pct[position] -= 1;
        total -= 1;
      }
    }
  }
  return pct;
}

export interface PlacementChamp {
  cle: string;
  profil: ProfilLargeur;
  poids: number;
  /** Share of its row on screens at least 768 px wide. */
  pourcentage: number;
  /** 0-based row index. */
  ligne: number;
}

const MAX_CHAMPS_LIGNE = 4;
const MAX_TOTAL_REEQUILIBRAGE = 115;
const POIDS_MAX_ISOLE = 30;

/** Rows of the wide-screen form, each a list of fields with their weight. */
function emballer(champs: readonly DefinitionChamp[]): { cle: string; profil: ProfilLargeur; poids: number }[][] {
  const lignes: { cle: string; profil: ProfilLargeur; poids: number }[][] = [];
  let courante: { cle: string; profil: ProfilLargeur; poids: number }[] = [];
  const fermer = () => {
    if (courante.length > 0) lignes.push(courante);
    courante = [];
  };
  for (const champ of champs) {
    const profil = champ.nature.largeur;
    const element = { cle: champ.cle, profil, poids: POIDS_PROFIL[profil] };
    if (element.poids === 100) {
      fermer();
      lignes.push([element]);
      continue;
    }
    const total = courante.reduce((somme, autre) => somme + autre.poids, 0);
    if (courante.length > 0 && (total + element.poids > 100 || courante.length >= MAX_CHAMPS_LIGNE)) fermer();
    courante.push(element);
  }
  fermer();

  // A lone narrow field joins the row above when it fits, or takes that row's last field with it.
  for (let i = 1; i < lignes.length;) {
    const ligne = lignes[i];
    const precedente = lignes[i - 1];
    const pleine = precedente.some((element) => element.poids === 100);
    if (ligne.length === 1 && ligne[0].poids <= POIDS_MAX_ISOLE && !pleine) {
      const totalPrecedente = precedente.reduce((somme, element) => somme + element.poids, 0);
      if (precedente.length < MAX_CHAMPS_LIGNE && totalPrecedente + ligne[0].poids <= MAX_TOTAL_REEQUILIBRAGE) {
        precedente.push(ligne[0]);
        lignes.splice(i, 1);
        continue;
      }
      if (precedente.length >= 2) ligne.unshift(precedente.pop()!);
    }
    i += 1;
  }
  return lignes;
}

/** Wide-screen placement of every field, in field order. */
export function dispositionFormulaire(module: DefinitionModule): PlacementChamp[] {
  const placements: PlacementChamp[] = [];
  emballer(module.champs).forEach((ligne, index) => {
    const pct = pourcentagesLigne(ligne.map((element) => element.poids));
    ligne.forEach((element, position) => placements.push({ ...element, pourcentage: pct[position], ligne: index }));
  });
  const ordre = new Map(module.champs.map((champ, position) => [champ.cle, position]));
  return placements.sort((a, b) => ordre.get(a.cle)! - ordre.get(b.cle)!);
}

export type PlacementMobile = 'demi' | 'plein';

/** Phone placement: two consecutive narrow fields share a line; any other field takes the full width. */
export function placementTelephone(module: DefinitionModule, devise: string, numeroSupport = ''): Record<string, PlacementMobile> {
  const compatibles = module.champs.map((champ) => libelleChamp(champ, devise, numeroSupport).compatibleDemiColonne);
  const placement: Record<string, PlacementMobile> = {};
  for (let i = 0; i < module.champs.length; i++) {
    if (compatibles[i] && compatibles[i + 1] === true) {
      placement[module.champs[i].cle] = 'demi';
      placement[module.champs[i + 1].cle] = 'demi';
      i += 1;
    } else {
      placement[module.champs[i].cle] = 'plein';
    }
  }
  return placement;
}
