import { describe, expect, it } from 'vitest';
import { module1 } from '../catalogue/module1';
import { module4 } from '../catalogue/module4';
import { declarerChamp } from '../catalogue/natures';
import type { DefinitionModule } from '../catalogue/types';
import { dispositionFormulaire, placementTelephone, pourcentagesLigne } from './disposition';

function lignes(module: DefinitionModule): string[][] {
  const resultat: string[][] = [];
  for (const placement of dispositionFormulaire(module)) (resultat[placement.ligne] ??= []).push(`${placement.cle} ${placement.pourcentage}`);
  return resultat;
}

describe('wide-screen form layout', () => {
  it('packs the contract form and moves the payment mode down next to the status', () => {
    expect(lignes(module1)).toEqual([
      ['numero_contrat 20', 'date_debut 20', 'date_renouvellement 20', 'nom_client 40'],
      ['plateformes_gerees 34', 'forfait_mensuel 33', 'quantite 11', 'prix_unitaire 22'],
      ['montant_total 34', 'montant_verse 33', 'reste_a_payer 33'],
      ['mode_paiement 50', 'statut 50'],
      ['observations 100'],
    ]);
  });

  it('packs the contact form', () => {
    expect(lignes(module4)).toEqual([
      ['code_contact 22', 'nom_complet 45', 'role_contact 33'],
      ['telephone 25', 'plateformes_cles 25', 'date_ajout 25', 'statut 25'],
      ['observations 100'],
    ]);
  });

  it('pulls a lone narrow field up into a row that has room, but never past a full-width row', () => {
    const champs = [
      declarerChamp({ cle: 'nom_complet', libelle: 'Nom', type: 'texte' }), // etendu 40
      declarerChamp({ cle: 'designation', libelle: 'Désignation', type: 'texte' }), // etendu 40
      declarerChamp({ cle: 'adresse_postale', libelle: 'Adresse', type: 'texte' }), // genereux 30: 110, alone on row 2
      declarerChamp({ cle: 'commentaires', libelle: 'Notes', type: 'texte' }), // pleine_largeur
      declarerChamp({ cle: 'age', libelle: 'Âge', type: 'entier' }), // compact 10, after a full-width row
    ];
    expect(lignes({ ...module1, champs })).toEqual([['nom_complet 37', 'designation 36', 'adresse_postale 27'], ['commentaires 100'], ['age 100']]);
  });

  it.each([
    [[40], [100]],
    [
      [20, 20, 20, 40],
      [20, 20, 20, 40],
    ],
    [
      [30, 30, 10, 20],
      [34, 33, 11, 22],
    ],
    [
      [20, 20, 20],
      [34, 33, 33],
    ],
    [
      [40, 40, 10, 10, 10],
      [35, 35, 10, 10, 10],
    ], // raised to 10 then taken back from the largest
  ])('turns weights %j into percentages %j', (poids, attendus) => {
    const pct = pourcentagesLigne(poids);
    expect(pct).toEqual(attendus);
    expect(pct.reduce((a, b) => a + b, 0)).toBe(100);
  });
});

describe('phone placement', () => {
  it('pairs consecutive narrow fields and gives the others the full width', () => {
    const placement = placementTelephone(module1, 'FCFA');
    expect(placement).toMatchObject({
      numero_contrat: 'demi',
      date_debut: 'demi',
      date_renouvellement: 'plein',
      nom_client: 'plein',
      observations: 'plein',
    });
    expect(Object.keys(placement)).toEqual(module1.champs.map((champ) => champ.cle));
  });
});
