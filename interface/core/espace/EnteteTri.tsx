// A column header of the list: clicking it sorts by the column. The sorted column carries its direction:
// " [A-Z]" / " [Z-A]" on the desktop, " ▲" / " ▼" on a phone, where headers also take their column's
// alignment.

import type { ColonneListe } from './colonnesTelephone';
import type { SensTri, Tri } from './recherche';

const MARQUES: Record<'bureau' | 'telephone', Record<SensTri, string>> = {
  bureau: { asc: ' [A-Z]', desc: ' [Z-A]' },
  telephone: { asc: ' ▲', desc: ' ▼' },
};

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
      aria-sort={sens === 'asc' ? 'ascending' : sens === 'desc' ? 'descending' : undefined}
    >
      <button type="button" className="velmor-entete-tri" onClick={() => surTri(colonne.cle)}>
        {colonne.entete + (sens ? MARQUES[telephone ? 'telephone' : 'bureau'][sens] : '')}
      </button>
    </th>
  );
}
