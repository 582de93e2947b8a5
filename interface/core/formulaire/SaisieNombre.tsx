// The input of an integer or amount field.

import { useState } from 'react';
import type { DefinitionChamp } from '../catalogue/types';
import { formaterNombreSaisie } from '../valeurs/nombres';
import { valeurNombreSaisi } from './valeurs';

interface Proprietes {
  champ: DefinitionChamp;
  valeur: unknown;
  surChangement(valeur: unknown): void;
  placeholder: string;
  /** Identity, test id, title and accessible description shared by every input of the form. */
  communs: Record<string, unknown>;
}

/**
 * Grouped digits when not focused; while focused, the text as typed (so that a "-" or a space being
 * typed stays visible). Each change is stored as a number, as empty, or, when it does not read as a
 * whole number, as the text itself: the field keeps showing what the user typed, the save check names
 * what is wrong with it, and the computed fields leave it out.
 */
export function SaisieNombre({ champ, valeur, surChangement, placeholder, communs }: Proprietes) {
  const [brut, setBrut] = useState<string | null>(null);
  const affiche = brut ?? formaterNombreSaisie(valeur, champ.type, false);
  return (
    <input
      {...communs}
      type="text"
      inputMode="numeric"
      placeholder={placeholder}
      value={affiche}
      onFocus={() => setBrut(formaterNombreSaisie(valeur, champ.type, true))}
      onBlur={() => setBrut(null)}
      onChange={(evenement) => {
        setBrut(evenement.target.value);
        surChangement(valeurNombreSaisi(evenement.target.value));
      }}
    />
  );
}
