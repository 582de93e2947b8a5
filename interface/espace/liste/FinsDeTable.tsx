// The parts of the list that differ between desktop and phone, at the end of each row and under the
// rows: the desktop's open and edit buttons, the phone's "⋮" button, and the phone's totals row.
//
// A row's buttons show "Ouvrir" and a pencil but are named with their record ("Ouvrir CON-2026-0001"):
// a list of identical names says nothing to someone who hears it. They are also where the focus comes
// back to when the record's sheet or form closes (retourFocus.ts).

import { useMemo } from 'react';
import { type DefinitionModule, type Fiche, libelleFiche } from '../../core';
import { Icone } from '../../ui';
import { ligneTotaux, type ColonneListe } from './colonnesTelephone';
import type { DroitsEspace } from '../contexte';
import { useCibleFocus } from '../retourFocus';

interface ProprietesActions {
  module: DefinitionModule;
  fiche: Fiche;
  /** What names the row (nomLigne). */
  nom: string;
  droits: DroitsEspace;
  surOuvrir(fiche: Fiche): void;
  surModifier(fiche: Fiche): void;
}

export function ActionsLigneBureau({ module, fiche, nom, droits, surOuvrir, surModifier }: ProprietesActions) {
  const id = String(fiche.id);
  const ouvrir = useCibleFocus(`ouvrir:${id}`);
  const modifier = useCibleFocus(`modifier:${id}`);
  return (
    <td className="velmor-colonne-actions">
      <button type="button" ref={ouvrir} className="velmor-bouton velmor-bouton-ligne" aria-label={`Ouvrir ${nom}`} onClick={() => surOuvrir(fiche)}>
        Ouvrir
      </button>
      {droits.peutEcrire && (
        <button
          type="button"
          ref={modifier}
          className="velmor-bouton velmor-bouton-ligne"
          aria-label={`Modifier ${nom}`}
          title="Modifier"
          data-testid={`modifier-ligne-${module.id}`}
          onClick={() => surModifier(fiche)}
        >
          <Icone nom="crayon" taille={18} />
        </button>
      )}
    </td>
  );
}

export function BoutonMenuLigne({ module, fiche, surActions }: { module: DefinitionModule; fiche: Fiche; surActions(fiche: Fiche): void }) {
  const actions = useCibleFocus(`actions:${String(fiche.id)}`);
  return (
    <td className="velmor-colonne-menu">
      <button
        type="button"
        ref={actions}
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
