// The KPI cards above the list. On a phone they form one narrow strip that scrolls sideways, so that
// the list itself stays in view; the caption under them says when they leave listed examples out.

import type { CarteIndicateur } from './indicateurs';
import '../../styles/espace-outils.css';

interface Proprietes {
  cartes: readonly CarteIndicateur[];
  /** What the cards count, when that differs from the list's count; empty for none. */
  note: string;
  telephone: boolean;
}

export function CartesIndicateurs({ cartes, note, telephone }: Proprietes) {
  if (cartes.length === 0) return null;
  return (
    <div className="velmor-indicateurs-zone">
      <ul
        className={telephone ? 'velmor-indicateurs velmor-indicateurs-bande' : 'velmor-indicateurs'}
        aria-label="Indicateurs"
        // The strip scrolls: the keyboard can reach it to scroll it with the arrow keys.
        tabIndex={telephone ? 0 : undefined}
      >
        {cartes.map((carte) => (
          <li key={carte.libelle} className="velmor-carte velmor-indicateur" title={telephone ? carte.libelle : undefined}>
            <span className="velmor-indicateur-libelle">{carte.libelle}</span>
            <strong className="velmor-indicateur-valeur">{carte.texte}</strong>
          </li>
        ))}
      </ul>
      {note !== '' && <p className="velmor-indicateurs-note">{note}</p>}
    </div>
  );
}
