// The desktop list: selection column, the first six list columns, and the row actions. Only the rows in
// view are drawn, so that a list of ten thousand records scrolls, searches and sorts without delay.

import { useLayoutEffect, useRef, type RefObject } from 'react';
import type { DefinitionModule, Fiche } from '../catalogue/types';
import { ContenuCellule } from './cellules';
import { alignementChamp } from './colonnesTelephone';
import type { DroitsEspace } from './contexte';
import type { Tri } from './recherche';
import { usePlageVisible } from './useAffichageListe';

export interface ProprietesTable {
  module: DefinitionModule;
  listees: readonly Fiche[];
  selection: ReadonlySet<string>;
  tri: Tri | null;
  droits: DroitsEspace;
  devise: string;
  /** Scroll position to restore when the list appears. */
  defilementInitial: number;
  /** Given the scrolled container, so that the workspace can remember its position. */
  conteneur: RefObject<HTMLDivElement | null>;
  surTri(colonne: string): void;
  surSelection(id: string, choisie: boolean): void;
  surToutSelectionner(): void;
  surOuvrir(fiche: Fiche): void;
  surModifier(fiche: Fiche): void;
}

export const COLONNES_BUREAU = 6;

/** Restores the scroll position once the list is in the page. */
export function useDefilementInitial(conteneur: RefObject<HTMLDivElement | null>, defilement: number): void {
  const initial = useRef(defilement);
  useLayoutEffect(() => {
    if (conteneur.current) conteneur.current.scrollTop = initial.current;
  }, [conteneur]);
}

export function TableBureau(p: ProprietesTable) {
  const { module, listees, selection, tri, droits, devise, conteneur } = p;
  useDefilementInitial(conteneur, p.defilementInitial);
  const plage = usePlageVisible(conteneur, listees.length);
  const colonnes = module.colonnes.slice(0, COLONNES_BUREAU);
  const champs = colonnes.map((cle) => module.champs.find((champ) => champ.cle === cle));
  const toutesChoisies = listees.length > 0 && listees.every((fiche) => selection.has(String(fiche.id)));
  const nombreColonnes = colonnes.length + 2;

  return (
    <div className="velmor-espace-defilement" ref={conteneur}>
      <table className="velmor-espace-table" data-testid={`liste-${module.id}`} aria-rowcount={listees.length + 1}>
        <thead>
          <tr aria-rowindex={1}>
            <th className="velmor-colonne-choix">
              <input type="checkbox" aria-label="Tout sélectionner" checked={toutesChoisies} onChange={p.surToutSelectionner} />
            </th>
            {colonnes.map((cle, position) => {
              const trie = tri?.colonne === cle ? tri.sens : null;
              const libelle = champs[position]?.libelle ?? cle;
              return (
                <th key={cle} aria-sort={trie === 'asc' ? 'ascending' : trie === 'desc' ? 'descending' : undefined}>
                  <button type="button" className="velmor-entete-tri" onClick={() => p.surTri(cle)}>
                    {libelle + (trie === 'asc' ? ' [A-Z]' : trie === 'desc' ? ' [Z-A]' : '')}
                  </button>
                </th>
              );
            })}
            <th className="velmor-colonne-actions">Actions</th>
          </tr>
        </thead>
        <tbody>
          {plage.espaceAvantPx > 0 && (
            <tr aria-hidden="true" className="velmor-espaceur" style={{ height: plage.espaceAvantPx }}>
              <td colSpan={nombreColonnes} />
            </tr>
          )}
          {listees.slice(plage.debut, plage.fin).map((fiche, decalage) => {
            const id = String(fiche.id);
            const premier = fiche[colonnes[0]];
            return (
              <tr key={id} aria-rowindex={plage.debut + decalage + 2} className={selection.has(id) ? 'choisie' : undefined}>
                <td className="velmor-colonne-choix">
                  <input
                    type="checkbox"
                    aria-label={`Sélectionner ${premier === undefined || premier === null || premier === '' ? id : String(premier)}`}
                    checked={selection.has(id)}
                    onChange={(evenement) => p.surSelection(id, evenement.target.checked)}
                  />
                </td>
                {colonnes.map((cle, position) => (
                  <td key={cle} className={`velmor-cellule-${alignementChamp(champs[position])}`}>
                    {position === 0 && fiche.est_exemple === true && <span className="velmor-badge gris velmor-badge-exemple">EXEMPLE</span>}
                    <ContenuCellule champ={champs[position]} cle={cle} fiche={fiche} devise={devise} />
                  </td>
                ))}
                <td className="velmor-colonne-actions">
                  <button type="button" className="velmor-bouton velmor-bouton-ligne" onClick={() => p.surOuvrir(fiche)}>
                    Ouvrir
                  </button>
                  {droits.peutEcrire && (
                    <button
                      type="button"
                      className="velmor-bouton velmor-bouton-ligne"
                      aria-label="Modifier"
                      title="Modifier"
                      data-testid={`modifier-ligne-${module.id}`}
                      onClick={() => p.surModifier(fiche)}
                    >
                      <img className="velmor-icone" src="/icones/crayon.svg" alt="" width={18} height={18} />
                    </button>
                  )}
                </td>
              </tr>
            );
          })}
          {plage.espaceApresPx > 0 && (
            <tr aria-hidden="true" className="velmor-espaceur" style={{ height: plage.espaceApresPx }}>
              <td colSpan={nombreColonnes} />
            </tr>
          )}
        </tbody>
      </table>
    </div>
  );
}
