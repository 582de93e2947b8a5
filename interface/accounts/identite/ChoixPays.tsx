// The country picker of the identity forms: every supported country, read as "République du Congo
// (+242 — FCFA)". A code no row has shows as the Republic of the Congo, the country it stands for.

import { libellePays, paysParCode, paysPrisEnCharge } from '../../core';
import { ChampLibelle } from '../../ui';

interface Proprietes {
  libelle: string;
  classe?: string;
  testId?: string;
  code: string;
  surChoix(code: string): void;
}

export function ChoixPays({ libelle, classe, testId, code, surChoix }: Proprietes) {
  return (
    <ChampLibelle libelle={libelle} classe={classe}>
      <select data-testid={testId} value={paysParCode(code).code} onChange={(e) => surChoix(e.target.value)}>
        {paysPrisEnCharge.map((pays) => (
          <option key={pays.code} value={pays.code}>
            {libellePays(pays)}
          </option>
        ))}
      </select>
    </ChampLibelle>
  );
}
