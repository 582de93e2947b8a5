import { describe, expect, it } from 'vitest';
import { module1 } from '../catalogue/module1';
import { ficheDepuisValeurs, validerValeurs, valeursAffichees, valeursEdition, valeursNouvelleFiche, valeursParDefaut } from './valeurs';

const LE_20_11_2026 = new Date(2026, 10, 20, 9, 30);

describe('values of the form', () => {
  it('gives a new contract its defaults', () => {
    const valeurs = valeursParDefaut(module1, LE_20_11_2026);
    expect(valeurs).toMatchObject({
      date_debut: '20/11/2026',
      date_renouvellement: '20/11/2026',
      plateformes_gerees: 'Facebook + Instagram + WhatsApp',
      statut: 'Actif — À jour',
      quantite: '',
      observations: '',
    });
    expect(valeurs.numero_contrat).toMatch(/^CON-2026-\d{4}$/);
  });

  it('takes the draft over the defaults, except its empty values', () => {
    const valeurs = valeursNouvelleFiche(module1, { nom_client: 'Kanza', quantite: '', statut: 'En pause' }, LE_20_11_2026);
    expect(valeurs).toMatchObject({ nom_client: 'Kanza', quantite: '', statut: 'En pause', date_debut: '20/11/2026' });
  });

  it('recomputes the computed fields from the typed values', () => {
    expect(valeursAffichees(module1, { quantite: 3, prix_unitaire: 90000, montant_verse: 300000 })).toMatchObject({
      montant_total: 270000,
      reste_a_payer: 0,
    });
  });

  it('edits an example as an ordinary record with its id', () => {
    const valeurs = valeursEdition(module1, { id: 'ex-module1-1', nom_client: 'A', est_exemple: true, version_enregistrement: 4 });
    expect(valeurs).toMatchObject({ id: 'ex-module1-1', nom_client: 'A', quantite: '' });
    expect(ficheDepuisValeurs(module1, valeurs, 'ex-module1-1')).toMatchObject({ id: 'ex-module1-1', est_exemple: false });
  });
});

describe('checks on save', () => {
  const valides = { ...valeursParDefaut(module1, LE_20_11_2026), nom_client: 'Kanza', quantite: 1, prix_unitaire: 1000, montant_verse: 0 };

  it('accepts a complete contract', () => {
    expect(validerValeurs(module1, valides)).toEqual({});
  });

  it('reports the first problem of each field', () => {
    expect(
      validerValeurs(module1, {
        ...valides,
        plateformes_gerees: '',
        nom_client: '   ',
        date_debut: '31/02/2026',
        date_renouvellement: '',
        montant_verse: -5,
        quantite: '-1',
      }),
    ).toEqual({
      plateformes_gerees: 'Le champ « Réseaux gérés » est obligatoire.',
      nom_client: 'Le champ « Marque / Personnalité » est obligatoire.',
      date_debut: "La date 31/02/2026 n'existe pas dans le calendrier.",
      date_renouvellement: 'Le champ « Date échéance » est obligatoire.',
      montant_verse: 'Le champ « Encaissé » ne peut pas être négatif.',
      quantite: 'Le champ « Nb mois » ne peut pas être négatif.',
    });
  });

  it('checks a date that is not required when it is filled', () => {
    const module = { ...module1, champs: [{ cle: 'fin', libelle: 'Fin', type: 'date' as const }] };
    expect(validerValeurs(module, { fin: '' })).toEqual({});
    expect(validerValeurs(module, { fin: '2026-11-20' })).toEqual({ fin: 'Format attendu : JJ/MM/AAAA (ex. 20/11/2026).' });
  });
});
