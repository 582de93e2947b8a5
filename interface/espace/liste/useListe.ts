// What the list shows of the loaded records: search, status filter and sort (remembered per module for
// the life of the window, with the scroll position), the listed records and the KPI cards over them.

import { useEffect, useMemo, useRef, useState, type RefObject } from 'react';
import type { DefinitionModule, Fiche } from '../../core';
import { lireEtatListe, memoriserEtatListe } from './etatListe';
import { cartesIndicateurs, nombreExemples, type CarteIndicateur } from './indicateurs';
import { FILTRE_TOUS, filtrerFiches, preparerListe, trierFiches, triApresClic, type Tri } from './recherche';

export interface Liste {
  /** The records after search and filter, in sort order. */
  listees: Fiche[];
  /** How many listed records are examples: the count shows them, the indicators leave them out. */
  exemples: number;
  cartes: CarteIndicateur[];
  recherche: string;
  changerRecherche(texte: string): void;
  filtre: string;
  changerFiltre(filtre: string): void;
  /** Empties the search and shows every status. */
  effacerFiltres(): void;
  tri: Tri | null;
  /** A header click: the same column turns the order round, another one sorts ascending. */
  trierPar(colonne: string): void;
  /** The scrolled container of the table, so that its position can be kept. */
  conteneur: RefObject<HTMLDivElement | null>;
  /** Scroll position the table starts from. */
  defilement: number;
  /** Keeps the scroll position and the list state before the list gives way to a sub-view. */
  retenir(): void;
}

export function useListe(module: DefinitionModule, fiches: readonly Fiche[] | null, devise: string): Liste {
  const [initial] = useState(() => lireEtatListe(module));
  const [recherche, changerRecherche] = useState(initial.recherche);
  const [filtre, changerFiltre] = useState(initial.filtre);
  const [tri, setTri] = useState<Tri | null>(initial.tri);
  const defilement = useRef(initial.defilement);
  const conteneur = useRef<HTMLDivElement>(null);

  useEffect(() => (fiches ? preparerListe(module, fiches) : undefined), [module, fiches]);

  // Sorted once per sort or reload, then filtered (which keeps the order).
  const triees = useMemo(() => (fiches ? trierFiches(module, fiches, tri) : []), [module, fiches, tri]);
  const listees = useMemo(() => filtrerFiches(module, triees, recherche, filtre), [module, triees, recherche, filtre]);
  // The indicators add and count: they depend on which records are listed, not on their order, so a
  // sort click does not recompute them (hence the dependencies: what `listees` is made of, less the sort).
  /* eslint-disable react-hooks/exhaustive-deps */
  const cartes = useMemo(() => cartesIndicateurs(module, listees, devise), [module, fiches, recherche, filtre, devise]);
  const exemples = useMemo(() => nombreExemples(listees), [fiches, recherche, filtre]);
  /* eslint-enable react-hooks/exhaustive-deps */

  const memoriser = () => memoriserEtatListe(module.id, { recherche, filtre, tri, defilement: defilement.current });
  useEffect(memoriser, [module.id, recherche, filtre, tri]);
  const etatMemorise = useRef(memoriser);
  etatMemorise.current = memoriser;
  useEffect(() => () => etatMemorise.current(), []);

  return {
    listees,
    exemples,
    cartes,
    recherche,
    changerRecherche,
    filtre,
    changerFiltre,
    effacerFiltres: () => {
      changerRecherche('');
      changerFiltre(FILTRE_TOUS);
    },
    tri,
    trierPar: (colonne) => setTri((avant) => triApresClic(avant, colonne)),
    conteneur,
    defilement: defilement.current,
    retenir: () => {
      // Only the list view holds the table: in a sub-view there is no position to take.
      if (conteneur.current) defilement.current = conteneur.current.scrollTop;
      memoriser();
    },
  };
}
