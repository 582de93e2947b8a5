// The identity fields as a form shows them. Each form (the first start, the settings' identity card) says
// which fields it shows, in which order and in its own words; what a field is bound to, what the browser may
// fill it with, and that a new country moves the default signing city are the same for both, written here.

import { ChampTexte } from '../../ui';
import { ChoixPays } from './ChoixPays';
import { choisirPays, REMPLISSAGE_IDENTITE, type CleIdentite, type ValeursIdentite } from './valeursIdentite';

/** How one form shows one identity field. */
export interface PresentationChamp {
  cle: CleIdentite;
  libelle: string;
  testId?: string;
  /** Classes added to the field's block (its share of the form's rows). */
  classe?: string;
}

interface Proprietes {
  champs: readonly PresentationChamp[];
  valeurs: ValeursIdentite;
  /** Receives the fields a keystroke or a choice changes (a country choice may change the city too). */
  modifier(champs: Partial<ValeursIdentite>): void;
}

export function ChampsIdentite({ champs, valeurs, modifier }: Proprietes) {
  return (
    <>
      {champs.map(({ cle, libelle, testId, classe }) =>
        cle === 'paysCode' ? (
          <ChoixPays
            key={cle}
            libelle={libelle}
            classe={classe}
            testId={testId}
            code={valeurs.paysCode}
            surChoix={(code) => modifier(choisirPays(valeurs, code))}
          />
        ) : (
          <ChampTexte
            key={cle}
            libelle={libelle}
            classe={classe}
            data-testid={testId}
            value={valeurs[cle]}
            autoComplete={REMPLISSAGE_IDENTITE[cle]}
            onChange={(e) => modifier({ [cle]: e.target.value })}
          />
        ),
      )}
    </>
  );
}
