// Search, status filter and sort of a module's list. Pure functions of the records and the list state;
// the workspace recomputes the listed records with them on every change.

import { champStatut, type DefinitionChamp, type DefinitionModule, type Fiche, estChampMontant, versNombre } from '../../core';

/** Filter value that keeps every status. */
export const FILTRE_TOUS = 'TOUS';

export type SensTri = 'asc' | 'desc';

export interface Tri {
  colonne: string;
  sens: SensTri;
}

const MARQUES_COMBINANTES = /[\u0300-\u036f]/g;

/** Canonical decomposition, combining marks removed, lower case, trimmed: "  Éclat " gives "eclat". */
export function normaliserRecherche(texte: unknown): string {
  return String(texte ?? '')
    .normalize('NFD')
    .replace(MARQUES_COMBINANTES, '')
    .toLowerCase()
    .trim();
}

// The searchable text of a record is computed once per stored object: a reload brings new objects, so
// a record never keeps the text of an older version.
const textesRecherche = new WeakMap<object, string>();

/** Every value of the record (envelope included) as text, joined by spaces, normalised. */
export function texteRechercheFiche(fiche: Readonly<Fiche>): string {
  let texte = textesRecherche.get(fiche);
  if (texte === undefined) {
    texte = normaliserRecherche(
      Object.values(fiche)
        .map((valeur) => (valeur === null || valeur === undefined ? '' : String(valeur)))
        .join(' '),
    );
    textesRecherche.set(fiche, texte);
  }
  return texte;
}

/** The records the list shows: status filter first, then the search text; load order is kept. */
export function filtrerFiches(module: DefinitionModule, fiches: readonly Fiche[], recherche: string, filtre: string): Fiche[] {
  const statut = champStatut(module);
  const aiguille = normaliserRecherche(recherche);
  const filtrerStatut = statut !== undefined && filtre !== FILTRE_TOUS;
  if (!filtrerStatut && aiguille === '') return [...fiches];
  return fiches.filter((fiche) => {
    if (filtrerStatut && texteValeur(fiche[statut.cle]) !== filtre) return false;
    return aiguille === '' || texteRechercheFiche(fiche).includes(aiguille);
  });
}

function texteValeur(valeur: unknown): string {
  return valeur === null || valeur === undefined ? '' : String(valeur);
}

const DATE_FR = /^(\d{2})\/(\d{2})\/(\d{4})$/;

/** A JJ/MM/AAAA date as AAAA-MM-JJ, which sorts as text; anything else unchanged. */
export function cleTriDate(valeur: unknown): string {
  const texte = texteValeur(valeur);
  const parties = DATE_FR.exec(texte);
  return parties ? `${parties[3]}-${parties[2]}-${parties[1]}` : texte;
}

const collationFrancaise = new Intl.Collator('fr');

type Cle = number | string;

/**
 * The sort key of every record for a column: numbers, dates as AAAA-MM-JJ, or text compared in French
 * collation; computed once per sort rather than at each of the n·log n comparisons.
 */
function clesDeTri(champ: DefinitionChamp | undefined, colonne: string, fiches: readonly Fiche[]): { cles: Cle[]; comparer: (a: Cle, b: Cle) => number } {
  if (champ?.type === 'entier' || estChampMontant(champ)) {
    return { cles: fiches.map((fiche) => versNombre(fiche[colonne]) ?? 0), comparer: (a, b) => (a as number) - (b as number) };
  }
  if (champ?.type === 'date') {
    return { cles: fiches.map((fiche) => cleTriDate(fiche[colonne])), comparer: (a, b) => (a < b ? -1 : a > b ? 1 : 0) };
  }
  return { cles: fiches.map((fiche) => texteValeur(fiche[colonne])), comparer: (a, b) => collationFrancaise.compare(a as string, b as string) };
}

// Rank of every record for a column, equal records sharing a rank, kept per loaded list: sorting the
// other way, or again after a search, then compares integers instead of collating texts.
const rangsParListe = new WeakMap<readonly Fiche[], Map<string, Int32Array>>();

function rangs(module: DefinitionModule, fiches: readonly Fiche[], colonne: string): Int32Array {
  let parColonne = rangsParListe.get(fiches);
  if (!parColonne) rangsParListe.set(fiches, (parColonne = new Map()));
  let resultat = parColonne.get(colonne);
  if (!resultat) {
    const champ = module.champs.find((candidat) => candidat.cle === colonne);
    const { cles, comparer } = clesDeTri(champ, colonne, fiches);
    const ordre = fiches.map((_, position) => position).sort((a, b) => comparer(cles[a], cles[b]));
    resultat = new Int32Array(fiches.length);
    let rang = 0;
    ordre.forEach((position, i) => {
      if (i > 0 && comparer(cles[ordre[i - 1]], cles[position]) !== 0) rang = i;
      resultat![position] = rang;
    });
    parColonne.set(colonne, resultat);
  }
  return resultat;
}

/** A sorted copy; records that compare equal keep their order (the sort is stable). */
export function trierFiches(module: DefinitionModule, fiches: readonly Fiche[], tri: Tri | null): Fiche[] {
  if (!tri) return [...fiches];
  const rang = rangs(module, fiches, tri.colonne);
  const facteur = tri.sens === 'asc' ? 1 : -1;
  const ordre = fiches.map((_, position) => position);
  ordre.sort((a, b) => facteur * (rang[a] - rang[b]) || a - b);
  return ordre.map((position) => fiches[position]);
}

/**
 * Prepares, while the page is idle, what searching and sorting a long list needs: the searchable text
 * of the records (a slice at a time) and the ranks of the list columns (one column at a time), so that
 * the first keystroke or header click does not pay for them. Returns the cancellation.
 */
export function preparerListe(module: DefinitionModule, fiches: readonly Fiche[], tranche = 500): () => void {
  const taches: (() => void)[] = [];
  for (let debut = 0; debut < fiches.length; debut += tranche) {
    taches.push(() => {
      for (const fiche of fiches.slice(debut, debut + tranche)) texteRechercheFiche(fiche);
    });
  }
  for (const colonne of module.colonnes) taches.push(() => void rangs(module, fiches, colonne));
  let annuler = () => {};
  const suite = () => {
    taches.shift()?.();
    if (taches.length > 0) planifier();
  };
  const planifier = () => {
    // Idle time when the browser offers it, so that the work never delays a frame.
    if (typeof requestIdleCallback === 'function') {
      const demande = requestIdleCallback(suite);
      annuler = () => cancelIdleCallback(demande);
    } else {
      const minuterie = setTimeout(suite, 0);
      annuler = () => clearTimeout(minuterie);
    }
  };
  planifier();
  return () => annuler();
}

/** Header click: the sorted column toggles its direction, another column starts ascending. */
export function triApresClic(tri: Tri | null, colonne: string): Tri {
  if (tri && tri.colonne === colonne) return { colonne, sens: tri.sens === 'asc' ? 'desc' : 'asc' };
  return { colonne, sens: 'asc' };
}

/** Records as loaded: newest change first, by `modifie_le` compared as text. */
export function ordonnerParModification<T extends Fiche>(fiches: readonly T[]): T[] {
  return [...fiches].sort((a, b) => {
    const x = texteValeur(a.modifie_le);
    const y = texteValeur(b.modifie_le);
    return x < y ? 1 : x > y ? -1 : 0;
  });
}
