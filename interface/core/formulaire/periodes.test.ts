import { describe, expect, it } from 'vitest';
import { catalogueModules } from '../catalogue/catalogue';
import { module1 } from '../catalogue/module1';
import { avertissementsPeriodes, PERIODES_MODULES } from './periodes';
import { validerValeurs, valeursParDefaut } from './valeurs';

const ECHEANCE_AVANT_DEBUT = "La date d'échéance est antérieure à la date de début.";

describe('periods of a record', () => {
  it.each([
    ['01/11/2026', '31/10/2026', ECHEANCE_AVANT_DEBUT],
    ['01/01/2027', '31/12/2026', ECHEANCE_AVANT_DEBUT], // across a year: compared as dates, not as text
    ['01/11/2026', '01/11/2026', undefined],
    ['01/11/2026', '01/12/2026', undefined],
    ['01/11/2026', '01/10', undefined], // still being typed
    ['01/11/2026', '31/02/2026', undefined], // has its own message
    ['', '01/10/2026', undefined],
  ])('from %j to %j warns %j', (debut, fin, avertissement) => {
    expect(avertissementsPeriodes(module1, { date_debut: debut, date_renouvellement: fin })).toEqual(
      avertissement ? { date_renouvellement: avertissement } : {},
    );
  });

  it('never stops the save', () => {
    const valeurs = { ...valeursParDefaut(module1, new Date(2026, 10, 20)), nom_client: 'Kanza', quantite: 1, prix_unitaire: 1, montant_verse: 0 };
    expect(validerValeurs(module1, { ...valeurs, date_debut: '01/12/2026', date_renouvellement: '01/11/2026' })).toEqual({});
  });

  it('names two date fields of its own module in every period', () => {
    for (const [moduleId, periodes] of Object.entries(PERIODES_MODULES)) {
      const module = catalogueModules.find((candidat) => candidat.id === moduleId);
      const typeDe = (cle: string) => module?.champs.find((champ) => champ.cle === cle)?.type;
      for (const { debut, fin } of periodes) expect([moduleId, typeDe(debut), typeDe(fin)]).toEqual([moduleId, 'date', 'date']);
    }
  });
});
