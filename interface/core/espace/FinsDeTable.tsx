// The parts of the list that differ between desktop and phone, at the end of each row and under the
// rows: the desktop's open and edit buttons, the phone's "⋮" button, and the phone's totals row.

import { useMemo } from 'react';
import type { DefinitionModule, Fiche } from '../catalogue/types';
import { libelleFiche } from '../valeurs/fiche';
import { ligneTotaux, type ColonneListe } from './colonnesTelephone';
import type { DroitsEspace } from './contexte';

interface ProprietesActions {
  module: DefinitionModule;
  fiche: Fiche;
  droits: DroitsEspace;
  surOuvrir(fiche: Fiche): void;
  surModifier(fiche: Fiche): void;
}

export function ActionsLigneBureau({ module, fiche, droits, surOuvrir, surModifier }: ProprietesActions) {
  return (
    <td className="velmor-colonne-actions">
      <button type="button" className="velmor-bouton velmor-bouton-ligne" onClick={() => surOuvrir(fiche)}>
        Ouvrir
      </button>
      {droits.peutEcrire && (
        <button
          type="button"
          className="velmor-bouton velmor-bouton-ligne"
          aria-label="Modifier"
          title="Modifier"
          data-testid={`modifier-ligne-${module.id}`}
          onClick={() => surModifier(fiche)}
        >
          <img className="velmor-icone" src="/icones/crayon.svg" alt="" width={18} height={18} />
        </button>
      )}
    </td>
  );
}

export function BoutonMenuLigne({ module, fiche, surActions }: { module: DefinitionModule; fiche: Fiche; surActions(fiche: Fiche): void }) {
  return (
    <td className="velmor-colonne-menu">
      <button
        type="button"
        className="velmor-bouton-icone"
        aria-label={`Actions pour ${libelleFiche(fiche)}`}
        data-testid={`btn-actions-ligne-${module.id}`}
        onClick={() => surActions(fiche)}
      >
        ⋮
      </button>
    </td>
  );
}

interface ProprietesTotaux {
  module: DefinitionModule;
  colonnes: readonly ColonneListe[];
  listees: readonly Fiche[];
  devise: string;
}

/** Nothing when the list is empty or no column is an amount. */
export function LigneTotaux({ module, colonnes, listees, devise }: ProprietesTotaux) {
  const totaux = useMemo(() => ligneTotaux(colonnes, listees, devise), [colonnes, listees, devise]);
  if (!totaux) return null;
  return (
    <tfoot>
      <tr data-testid={`ligne-totaux-${module.id}`}>
        <td className="velmor-colonne-choix" />
        {totaux.map((texte, position) => (
          <td key={colonnes[position].cle} className={`velmor-cellule-${colonnes[position].alignement}`} data-nature={colonnes[position].nature}>
            {texte}
          </td>
        ))}
        <td />
      </tr>
    </tfoot>
  );
}
