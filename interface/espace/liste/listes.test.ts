// KPI cards, phone columns with their totals row, and the WhatsApp summary.
import { describe, expect, it } from 'vitest';
import { appliquerCalculs, catalogueModules } from '../../core/catalogue/catalogue';
import { module1 } from '../../core/catalogue/module1';
import type { Fiche } from '../../core/catalogue/types';
import { colonnesTelephone, enteteCourt, ligneTotaux } from './colonnesTelephone';
import { cartesIndicateurs } from './indicateurs';
import { recapitulatifWhatsApp } from '../actions/recapitulatif';

const exemples: Fiche[] = module1.exemples.map((exemple, n) => ({ ...appliquerCalculs(module1, exemple), id: `ex-module1-${n + 1}`, est_exemple: true }));
const reel: Fiche = appliquerCalculs(module1, { id: 'r1', quantite: 2, prix_unitaire: 50000, montant_verse: 30000, statut: 'Actif — À jour' });

describe('KPI cards', () => {
  it('count only the examples when nothing else is listed', () => {
    expect(cartesIndicateurs(module1, exemples, 'FCFA').map((carte) => carte.texte)).toEqual(['460 000 FCFA', '100 000 FCFA', '1', '3']);
  });

  it('leave the examples out once a real record is listed', () => {
    expect(cartesIndicateurs(module1, [...exemples, reel], 'XOF').map((carte) => carte.texte)).toEqual(['100 000 XOF', '70 000 XOF', '1', '1']);
  });

  it('leave out cancelled records from sums', () => {
    const annule = { ...reel, id: 'r2', statut: 'Annulée' };
    expect(cartesIndicateurs(module1, [reel, annule], 'FCFA')[0].texte).toBe('100 000 FCFA');
  });
});

describe('phone list', () => {
  it('picks at most three columns with short headers for each module', () => {
    const attendu: Record<string, string[]> = {
      module1: ['numero_contrat:Réf.', 'date_debut:Date', 'montant_total:Total contrat'],
      module2: ['code_post:Code post', 'date_publication:Date', 'statut:État'],
      module3: ['code_campagne:Réf. campagne', 'date_lancement:Date', 'montant_total:Budget total'],
      module4: ['code_contact:Réf.', 'nom_complet:Nom / Marque', 'statut:Statut'],
      module5: ['numero_piece:Réf.', 'date_operation:Date', 'montant:Montant'],
    };
    for (const module of catalogueModules) {
      expect(
        colonnesTelephone(module).map((colonne) => `${colonne.cle}:${colonne.entete}`),
        module.id,
      ).toEqual(attendu[module.id]);
    }
    expect(colonnesTelephone(module1).map((colonne) => colonne.alignement)).toEqual(['gauche', 'centre', 'droite']);
  });

  it.each([
    ['Numéro de dossier', 'Réf.'],
    ['Statut (paiement)', 'Statut'],
    ['Montant encaissé du mois', 'Montant'],
    ['Observations générales', 'Observations'],
    ['Un très long libellé', 'Un très long'],
  ])('shortens %j to %j', (libelle, entete) => {
    expect(enteteCourt(libelle)).toBe(entete);
  });

  it('totals the amount columns of the listed records to the cent', () => {
    const colonnes = colonnesTelephone(module1);
    const fiches = [...exemples, { id: 'x', montant_total: 'illisible' }];
    expect(ligneTotaux(colonnes, fiches, 'FCFA')).toEqual(['Total (4)', '', '460 000 FCFA']);
    expect(ligneTotaux(colonnes, [], 'FCFA')).toBeNull();
    expect(ligneTotaux(colonnesTelephone(catalogueModules[3]), exemples, 'FCFA')).toBeNull();
  });
});

describe('WhatsApp summary', () => {
  it('gives a bold title and one line per filled field, amounts with the currency', () => {
    const fiche = { numero_contrat: 'CON-1', nom_client: '  ', quantite: 2, prix_unitaire: 50000, montant_total: 100000, statut: 'Acompte reçu' };
    expect(recapitulatifWhatsApp(module1, fiche, 'Agence Kanza', 'FCFA')).toBe(
      [
        '*Agence Kanza — Contrat CM*',
        '- N° contrat : CON-1',
        '- Nb mois : 2',
        '- Honoraires / mois : 50 000 FCFA',
        '- Total contrat : 100 000 FCFA',
        '- Statut : Acompte reçu',
      ].join('\n'),
    );
  });
});
