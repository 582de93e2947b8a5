// The phone list: checkbox, at most three columns, a "⋮" button per row, and the totals row.

import { useMemo } from 'react';
import type { Fiche } from '../catalogue/types';
import { libelleFiche } from '../valeurs/fiche';
import { ContenuCellule } from './cellules';
import { colonnesTelephone, ligneTotaux } from './colonnesTelephone';
import { useDefilementInitial, type ProprietesTable } from './TableBureau';
import { usePlageVisible } from './useAffichageListe';

interface Proprietes extends Omit<ProprietesTable, 'surModifier' | 'surToutSelectionner'> {
  surActions(fiche: Fiche): void;
}

export function TableTelephone(p: Proprietes) {
  const { module, listees, selection, tri, devise, conteneur } = p;
  useDefilementInitial(conteneur, p.defilementInitial);
  const plage = usePlageVisible(conteneur, listees.length);
  const colonnes = useMemo(() => colonnesTelephone(module), [module]);
  const champs = colonnes.map((colonne) => module.champs.find((champ) => champ.cle === colonne.cle));
  const totaux = useMemo(() => ligneTotaux(colonnes, listees, devise), [colonnes, listees, devise]);
  const nombreColonnes = colonnes.length + 2;

  return (
    <div className="velmor-espace-defilement velmor-espace-defilement-telephone" ref={conteneur}>
      <table className="velmor-espace-table velmor-espace-table-telephone" data-testid={`liste-${module.id}`} aria-rowcount={listees.length + 1}>
        <thead>
          <tr>
            <th className="velmor-colonne-choix">
              <span className="velmor-espace-masque">Sélection</span>
            </th>
            {colonnes.map((colonne) => {
              const trie = tri?.colonne === colonne.cle ? tri.sens : null;
              return (
                <th
                  key={colonne.cle}
                  className={`velmor-cellule-${colonne.alignement}`}
                  aria-sort={trie === 'asc' ? 'ascending' : trie === 'desc' ? 'descending' : undefined}
                >
                  <button type="button" className="velmor-entete-tri" onClick={() => p.surTri(colonne.cle)}>
                    {colonne.entete + (trie === 'asc' ? ' ▲' : trie === 'desc' ? ' ▼' : '')}
                  </button>
                </th>
              );
            })}
            <th className="velmor-colonne-menu" aria-label="Actions">
              ⋮
            </th>
          </tr>
        </thead>
        <tbody>
          {plage.espaceAvantPx > 0 && (
            <tr aria-hidden="true" className="velmor-espaceur" style={{ height: plage.espaceAvantPx }}>
              <td colSpan={nombreColonnes} />
            </tr>
          )}
          {listees.slice(plage.debut, plage.fin).map((fiche) => {
            const id = String(fiche.id);
            const premier = fiche[colonnes[0]?.cle ?? 'id'];
            const nom = libelleFiche(fiche);
            return (
              <tr key={id} className={selection.has(id) ? 'choisie' : undefined}>
                <td className="velmor-colonne-choix">
                  <input
                    type="checkbox"
                    aria-label={`Sélectionner ${premier === undefined || premier === null || premier === '' ? id : String(premier)}`}
                    checked={selection.has(id)}
                    onChange={(evenement) => p.surSelection(id, evenement.target.checked)}
                  />
                </td>
                {colonnes.map((colonne, position) => (
                  <td key={colonne.cle} className={`velmor-cellule-${colonne.alignement} velmor-cellule-ouvrante`} onClick={() => p.surOuvrir(fiche)}>
                    {position === 0 && fiche.est_exemple === true && <span className="velmor-badge gris velmor-badge-exemple">EX</span>}
                    <ContenuCellule champ={champs[position]} cle={colonne.cle} fiche={fiche} devise={devise} />
                  </td>
                ))}
                <td className="velmor-colonne-menu">
                  <button
                    type="button"
                    className="velmor-bouton-icone"
                    aria-label={`Actions pour ${nom}`}
                    data-testid={`btn-actions-ligne-${module.id}`}
                    onClick={() => p.surActions(fiche)}
                  >
                    ⋮
                  </button>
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
        {totaux && (
          <tfoot>
            <tr data-testid={`ligne-totaux-${module.id}`}>
              <td />
              {totaux.map((texte, position) => (
                <td key={colonnes[position].cle} className={`velmor-cellule-${colonnes[position].alignement}`}>
                  {texte}
                </td>
              ))}
              <td />
            </tr>
          </tfoot>
        )}
      </table>
    </div>
  );
}
