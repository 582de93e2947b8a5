import { describe, expect, it } from 'vitest';
import { clesIndexModule } from '../stockage/schema';
import { appliquerCalculs, catalogueModules, champStatut, moduleParId, moduleParTable, valeurAuto } from './catalogue';
import { TYPES_CHAMP } from './types';

describe('module definitions', () => {
  it('lists the five modules in order, each with its table', () => {
    expect(catalogueModules.map((module) => [module.id, module.table])).toEqual([
      ['module1', 'contrats_social_media'],
      ['module2', 'calendrier_editorial_cm'],
      ['module3', 'campagnes_ads_cm'],
      ['module4', 'marques_partenaires_cm'],
      ['module5', 'caisse_studio_cm'],
    ]);
    expect(moduleParTable('campagnes_ads_cm')).toBe(moduleParId('module3'));
    expect(moduleParId('module6')).toBeUndefined();
  });

  it.each(catalogueModules.map((module) => [module.id, module]))('%s is consistent', (_, module) => {
    const cles = module.champs.map((champ) => champ.cle);
    expect(new Set(cles).size).toBe(cles.length);
    for (const champ of module.champs) {
      expect(TYPES_CHAMP).toContain(champ.type);
      if (champ.type === 'select' || champ.type === 'statut') expect(champ.options?.length).toBeGreaterThan(0);
      expect(champ.type === 'calcule').toBe(champ.calcule !== undefined);
    }
    expect(module.champs.filter((champ) => champ.type === 'statut')).toHaveLength(1);
    expect(champStatut(module)?.cle).toBe('statut');
    for (const colonne of [...module.colonnes, module.triDefaut.colonne]) expect(cles).toContain(colonne);
    expect(module.documents).toHaveLength(1);
    expect(module.documents[0]).toMatchObject({ format: 'A4', signable: true });
    expect(module.exemples).toHaveLength(3);
    for (const exemple of module.exemples) for (const cle of Object.keys(exemple)) expect(cles).toContain(cle);
  });

  it('builds the store index lists from the first four list columns', () => {
    expect(catalogueModules.map(clesIndexModule)).toEqual([
      ['id', 'cree_le', 'est_exemple', 'est_formation', 'numero_contrat', 'date_debut', 'nom_client', 'plateformes_gerees'],
      ['id', 'cree_le', 'est_exemple', 'est_formation', 'code_post', 'date_publication', 'nom_marque', 'reseau_cible'],
      ['id', 'cree_le', 'est_exemple', 'est_formation', 'code_campagne', 'date_lancement', 'intitule_campagne', 'plateforme_ads'],
      ['id', 'cree_le', 'est_exemple', 'est_formation', 'code_contact', 'nom_complet', 'role_contact', 'telephone'],
      ['id', 'cree_le', 'est_exemple', 'est_formation', 'numero_piece', 'date_operation', 'type_operation', 'libelle_operation'],
    ]);
    const module = { ...moduleParId('module1')!, colonnes: ['', 'id', 'x', 'x', 'y'] };
    expect(clesIndexModule(module)).toEqual(['id', 'cree_le', 'est_exemple', 'est_formation', 'x']);
  });
});

describe('rules of new and computed fields', () => {
  const contrat = moduleParId('module1')!;
  const champ = (cle: string) => contrat.champs.find((c) => c.cle === cle)!;

  it('suggests a code from the local year and the last four digits of the time', () => {
    const instant = new Date(2026, 10, 20, 9, 30, 0, 0);
    const code = valeurAuto(champ('numero_contrat'), instant);
    expect(code).toBe(`CON-2026-${String(instant.getTime()).slice(-4)}`);
    expect(code).toMatch(/^CON-2026-\d{4}$/);
    // Ten seconds later the four digits repeat: codes are suggestions, not unique keys.
    expect(valeurAuto(champ('numero_contrat'), new Date(instant.getTime() + 10_000))).toBe(code);
    expect(valeurAuto(champ('date_debut'), instant)).toBe('20/11/2026');
    expect(valeurAuto(champ('nom_client'), instant)).toBeUndefined();
  });

  it.each([
    [{ quantite: 1, prix_unitaire: 90000, montant_verse: 120000 }, 90000, 0],
    [{ quantite: 1, prix_unitaire: 220000, montant_verse: 120000 }, 220000, 100000],
    [{ quantite: '3', prix_unitaire: ' 1000 ', montant_verse: '' }, 3000, 3000],
    [{ quantite: -2, prix_unitaire: 1000, montant_verse: 0 }, 0, 0],
    [{ quantite: 'deux', prix_unitaire: 1000 }, 0, 0],
    [{}, 0, 0],
  ])('%j gives total %d and remainder %d', (fiche, total, reste) => {
    expect(appliquerCalculs(contrat, fiche)).toMatchObject({ montant_total: total, reste_a_payer: reste });
  });
});

describe('KPIs', () => {
  const contrat = moduleParId('module1')!;
  const fiches = [
    { statut: 'Actif — À jour', montant_total: 150000, reste_a_payer: 0 },
    { statut: 'Acompte reçu', montant_total: '220000', reste_a_payer: 100000 },
    { statut: 'Annulée', montant_total: 500000, reste_a_payer: 500000 },
    { statut: 'Actif — À jour', montant_total: '' },
  ];

  it('leave "Annulée" out of sums but count it among all records', () => {
    const valeurs = Object.fromEntries(contrat.indicateurs.map((kpi) => [kpi.libelle, kpi.formule(fiches)]));
    expect(valeurs).toEqual({
      'Total total contrat': 370000,
      'Reste à recouvrer': 100000,
      'Contrats & Forfaits (Actif — À jour)': 2,
      'Total contrats & forfaits': 4,
    });
    expect(contrat.indicateurs.map((kpi) => kpi.estMontant === true)).toEqual([true, true, false, false]);
  });

  it('evaluate to 0 on an empty list', () => {
    for (const module of catalogueModules) for (const kpi of module.indicateurs) expect(kpi.formule([])).toBe(0);
  });

  it('sum the cash book over every movement whatever its nature', () => {
    const caisse = moduleParId('module5')!;
    const total = caisse.indicateurs[0].formule([
      { type_operation: 'Honoraire mensuel CM', montant: 150000, statut: 'Encaissée' },
      { type_operation: 'Recharge carte Visa Meta/TikTok Ads', montant: 56000, statut: 'Rapprochée' },
    ]);
    expect(total).toBe(206000);
  });
});
