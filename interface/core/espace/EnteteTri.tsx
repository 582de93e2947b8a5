// A column header of the list: clicking it sorts by the column. The sorted column carries its direction:
// " [A-Z]" / " [Z-A]" on the desktop, " ▲" / " ▼" on a phone, where headers also take their column's
// alignment. The label may wrap over two lines and is cut last; the marker always shows whole, so the
// user can tell how the list is sorted at any width.

import type { ColonneListe } from './colonnesTelephone';
import type { Tri } from './recherche';
import { MARQUES_TRI } from './textes';

interface Proprietes {
  colonne: ColonneListe;
  tri: Tri | null;
  telephone: boolean;
  surTri(colonne: string): void;
}

export function EnteteTri({ colonne, tri, telephone, surTri }: Proprietes) {
  const sens = tri?.colonne === colonne.cle ? tri.sens : null;
  return (
    <th
      className={telephone ? `velmor-cellule-${colonne.alignement}` : undefined}
      data-nature={colonne.nature}
      aria-sort={sens === 'asc' ? 'ascending' : sens === 'desc' ? 'descending' : undefined}
    >
      <button type="button" className="velmor-entete-tri" title={colonne.entete} onClick={() => surTri(colonne.cle)}>
        <span className="velmor-entete-libelle">{colonne.entete}</span>
        {sens && <span className="velmor-entete-marque">{MARQUES_TRI[telephone ? 'telephone' : 'bureau'][sens]}</span>}
      </button>
    </th>
  );
}
