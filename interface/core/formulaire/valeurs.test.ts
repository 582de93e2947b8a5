import { describe, expect, it } from 'vitest';
import { module1 } from '../catalogue/module1';
import { module3 } from '../catalogue/module3';
import { module5 } from '../catalogue/module5';
import { declarerChamp } from '../catalogue/natures';
import { ficheDepuisValeurs, validerValeurs, valeurNombreSaisi, valeursAffichees, valeursEdition, valeursNouvelleFiche, valeursParDefaut } from './valeurs';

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
    const module = { ...module1, champs: [declarerChamp({ cle: 'fin', libelle: 'Fin', type: 'date' })] };
    expect(validerValeurs(module, { fin: '' })).toEqual({});
    expect(validerValeurs(module, { fin: '2026-11-20' })).toEqual({ fin: 'Format attendu : JJ/MM/AAAA (ex. 20/11/2026).' });
  });
});

describe('typed integers and amounts', () => {
  const DECIMALES_MONTANT = 'Montant en FCFA : saisissez un nombre entier, sans décimales.';
  const DECIMALES_ENTIER = 'Nombre entier attendu, sans décimales.';
  const CHIFFRES_MONTANT = 'Saisissez un nombre en chiffres (ex. 25 000).';
  const CHIFFRES_ENTIER = 'Saisissez un nombre en chiffres (ex. 12).';

  /** The shown values once `texte` is typed into `cle` of a new record, and the save's message for that field. */
  function saisir(module: typeof module3, cle: string, texte: string, autres: Record<string, unknown> = {}) {
    const valeurs = { ...valeursParDefaut(module, LE_20_11_2026), ...autres, [cle]: valeurNombreSaisi(texte) };
    const affichees = valeursAffichees(module, valeurs);
    return { affichees, message: validerValeurs(module, affichees, 'FCFA')[cle] };
  }

  it.each<[string, number | string, string | undefined]>([
    ['1 500,50', '1 500,50', DECIMALES_MONTANT],
    ['1500.50', '1500.50', DECIMALES_MONTANT],
    ['0,5', '0,5', DECIMALES_MONTANT],
    ['1e3', '1e3', CHIFFRES_MONTANT],
    ['1,5', '1,5', DECIMALES_MONTANT],
    ['dix', 'dix', CHIFFRES_MONTANT],
    ['1 500', 1500, undefined],
    ['1\u00a0500', 1500, undefined],
    ['-5000', -5000, 'Le champ « Montant » ne peut pas être négatif.'],
    ['', '', 'Le champ « Montant » est obligatoire.'],
    ['  25 000 ', 25000, undefined],
  ])('an amount typed %j is kept as %j, with the message %j', (texte, garde, message) => {
    const { affichees, message: donne } = saisir(module5, 'montant', texte);
    expect(affichees.montant).toBe(garde);
    expect(donne).toBe(message);
  });

  it.each<[string, number | string, string | undefined, number]>([
    ['1 500,50', '1 500,50', DECIMALES_ENTIER, 0],
    ['1500.50', '1500.50', DECIMALES_ENTIER, 0],
    ['0,5', '0,5', DECIMALES_ENTIER, 0],
    ['1e3', '1e3', CHIFFRES_ENTIER, 0],
    ['1,5', '1,5', DECIMALES_ENTIER, 0],
    ['dix', 'dix', CHIFFRES_ENTIER, 0],
    ['1 500', 1500, undefined, 12_000_000],
    ['1\u00a0500', 1500, undefined, 12_000_000],
    ['-5000', -5000, 'Le champ « Durée (jours) » ne peut pas être négatif.', 0],
    ['', '', 'Le champ « Durée (jours) » est obligatoire.', 0],
    ['  25 000 ', 25000, undefined, 200_000_000],
  ])('a duration typed %j is kept as %j, with the message %j and a budget of %d at 8 000 a day', (texte, garde, message, budget) => {
    const { affichees, message: donne } = saisir(module3, 'quantite', texte, { prix_unitaire: 8000 });
    expect(affichees.quantite).toBe(garde);
    expect(affichees.montant_total).toBe(budget);
    expect(donne).toBe(message);
  });

  it('names the currency it is given, and reads numbers stored as text', () => {
    expect(validerValeurs(module5, { montant: '0,5' }, 'XAF').montant).toBe('Montant en XAF : saisissez un nombre entier, sans décimales.');
    expect(valeursAffichees(module3, { quantite: ' 3 ', prix_unitaire: '8 000' })).toMatchObject({ quantite: 3, prix_unitaire: 8000, montant_total: 24000 });
  });
});
