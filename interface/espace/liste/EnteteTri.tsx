// A column header of the list: clicking it sorts by the column. The sorted column carries its direction:
// " [A-Z]" / " [Z-A]" on the desktop, " ▲" / " ▼" on a phone, where headers also take their column's
// alignment. The label may wrap over two lines and is cut last; the marker always shows whole, so the
// user can tell how the list is sorted at any width.
//
// On the desktop the header is also a target of the alignment mode: drawn with its effective style, a
// click targets it instead of sorting while the mode is on, and a double click targets it at any time
// (switching the mode on).

import { type StyleCellule, PADDING_DENSITE } from '../../documents';
import type { ColonneListe } from './colonnesTelephone';
import type { Tri } from './recherche';
import { MARQUES_TRI } from '../textes';

/** How the header takes part in the alignment mode (desktop only). */
export interface ReglageEntete {
  style: Required<StyleCellule>;
  modeActif: boolean;
  ciblee: boolean;
  cibler(activer: boolean): void;
}

interface Proprietes {
  colonne: ColonneListe;
  tri: Tri | null;
  telephone: boolean;
  surTri(colonne: string): void;
  reglage?: ReglageEntete;
}

export function EnteteTri({ colonne, tri, telephone, surTri, reglage }: Proprietes) {
  const sens = tri?.colonne === colonne.cle ? tri.sens : null;
  const titre = !reglage ? colonne.entete : reglage.modeActif ? 'Cliquer pour aligner cette colonne' : 'Cliquer pour trier (double-clic pour aligner)';
  return (
    <th
      className={[telephone ? `velmor-cellule-${colonne.alignement}` : '', reglage?.ciblee ? 'cell-align-active' : ''].join(' ').trim() || undefined}
      data-nature={colonne.nature}
      data-col-key={reglage ? colonne.cle : undefined}
      data-align-h={reglage?.style.h}
      data-align-v={reglage?.style.v}
      data-align-pad={reglage?.style.pad}
      style={reglage ? { textAlign: reglage.style.h, verticalAlign: reglage.style.v } : undefined}
      aria-sort={sens === 'asc' ? 'ascending' : sens === 'desc' ? 'descending' : undefined}
    >
      <button
        type="button"
        className="velmor-entete-tri"
        title={titre}
        style={reglage ? { padding: PADDING_DENSITE[reglage.style.pad] } : undefined}
        // The second click of a double click (which targets the header for alignment) does not sort again,
        // so a double click leaves the list sorted by one click, not reversed twice.
        onClick={(evenement) => {
          if (reglage?.modeActif) reglage.cibler(false);
          else if (!(reglage && evenement.detail > 1)) surTri(colonne.cle);
        }}
        onDoubleClick={reglage ? () => reglage.cibler(true) : undefined}
      >
        <span className="velmor-entete-libelle">{colonne.entete}</span>
        {sens && <span className="velmor-entete-marque">{MARQUES_TRI[telephone ? 'telephone' : 'bureau'][sens]}</span>}
      </button>
    </th>
  );
}
