// The KPI cards above the list.

import type { CarteIndicateur } from './indicateurs';
import '../../styles/espace-outils.css';

export function CartesIndicateurs({ cartes }: { cartes: readonly CarteIndicateur[] }) {
  if (cartes.length === 0) return null;
  return (
    <ul className="velmor-indicateurs" aria-label="Indicateurs">
      {cartes.map((carte) => (
        <li key={carte.libelle} className="velmor-carte velmor-indicateur">
          <span className="velmor-indicateur-libelle">{carte.libelle}</span>
          <strong className="velmor-indicateur-valeur">{carte.texte}</strong>
        </li>
      ))}
    </ul>
  );
}
