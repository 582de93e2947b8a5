// What the report's choice offers, read through the roles the catalogue declares: the clients' names from
// contracts, posts and contact cards, and the years of the dated records.

import { describe, expect, it } from 'vitest';
import { anneesProposees, groupesClients } from './lectureFiches';
import type { FichesModules } from './rassemblerRapport';

const FICHES: FichesModules = {
  module1: [{ nom_client: 'Boutique Vevar', date_debut: '01/11/2024', date_renouvellement: '01/12/2031' }],
  module2: [{ nom_marque: 'Maître Ludovic', date_publication: '30/11/2026' }],
  // A campaign's title names its client among other words: it is no client name.
  module3: [{ intitule_campagne: 'Promo Menu Express', date_lancement: '20/11/2023', quantite: 5 }],
  // A contact card names a client but is not placed in a month: its date counts for no year.
  module4: [{ nom_complet: 'Murielle K.', date_ajout: '12/06/2019' }],
  module5: [{ libelle_operation: 'Recharge pub', date_operation: '28/11/2022' }],
};

describe('what the report offers to choose from', () => {
  it('lists the whole names of contracts, posts and contact cards', () => {
    expect(groupesClients(FICHES).map((groupe) => groupe.libelle)).toEqual(['Boutique Vevar', 'Maître Ludovic', 'Murielle K.']);
  });

  it('offers the years of the reference dates, with the current year', () => {
    expect(anneesProposees(FICHES, 2027)).toEqual([2022, 2023, 2024, 2026, 2027]);
  });
});
