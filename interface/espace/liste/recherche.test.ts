import { describe, expect, it } from 'vitest';
import { module1 } from '../../core/catalogue/module1';
import { module5 } from '../../core/catalogue/module5';
import type { Fiche } from '../../core/catalogue/types';
import { filtrerFiches, normaliserRecherche, ordonnerParModification, triApresClic, trierFiches } from './recherche';

const contrats: Fiche[] = [
  {
    id: 'a',
    numero_contrat: 'C-1',
    nom_client: 'Boutique Éclat',
    date_debut: '15/11/2026',
    statut: 'Acompte reçu',
    op_uuid: '7f3e-uuid-a',
    modifie_le: '2026-11-20T08:15:30.123Z',
  },
  { id: 'b', numero_contrat: 'C-2', nom_client: 'zèbre studio', date_debut: '01/11/2026', statut: 'Actif — À jour', modifie_le: '2026-11-21T09:00:00.000Z' },
  { id: 'c', numero_contrat: 'C-3', nom_client: 'Émeraude', date_debut: '02/12/2026', statut: 'Acompte reçu', modifie_le: '2026-11-19T10:00:00.000Z' },
  { id: 'd', numero_contrat: 'C-4', nom_client: 'eclair', date_debut: 'bientôt', statut: 'En pause', modifie_le: '2026-11-22T10:00:00.000Z' },
];
const ids = (fiches: Fiche[]) => fiches.map((fiche) => fiche.id);

describe('search and status filter', () => {
  it('normalises accents, case and edges', () => {
    expect(normaliserRecherche('  ÉCLAT Çà ')).toBe('eclat ca');
  });

  it.each([
    ['eclat', 'TOUS', ['a']],
    ['ÉCLA', 'TOUS', ['a', 'd']],
    ['7f3e-uuid', 'TOUS', ['a']], // envelope values are searched too
    ['2026-11-20T08:15', 'TOUS', ['a']],
    ['', 'Acompte reçu', ['a', 'c']],
    ['emeraude', 'Acompte reçu', ['c']],
    ['zebre', 'Acompte reçu', []],
    ['', 'Acompte', []], // the filter is an exact status
  ])('search %j with filter %j lists %j', (recherche, filtre, attendus) => {
    expect(ids(filtrerFiches(module1, contrats, recherche, filtre))).toEqual(attendus);
  });
});

describe('sort', () => {
  it('compares amounts as numbers, missing or empty as 0', () => {
    const mouvements: Fiche[] = [
      { id: '1', montant: 150000 },
      { id: '2', montant: 56000 },
      { id: '3', montant: '' },
      { id: '4', montant: '9000' },
    ];
    expect(ids(trierFiches(module5, mouvements, { colonne: 'montant', sens: 'asc' }))).toEqual(['3', '4', '2', '1']);
    expect(ids(trierFiches(module5, mouvements, { colonne: 'montant', sens: 'desc' }))).toEqual(['1', '2', '4', '3']);
  });

  it('compares JJ/MM/AAAA dates by year, month, day; other values as they are', () => {
    expect(ids(trierFiches(module1, contrats, { colonne: 'date_debut', sens: 'asc' }))).toEqual(['b', 'a', 'c', 'd']);
  });

  it('compares text with French collation and keeps load order between equals', () => {
    const noms: Fiche[] = [
      { id: '1', nom_client: 'zèbre' },
      { id: '2', nom_client: 'Éclat' },
      { id: '3', nom_client: 'eclair' },
      { id: '4', nom_client: 'Ébène' },
      { id: '5', nom_client: 'eclair' },
    ];
    expect(ids(trierFiches(module1, noms, { colonne: 'nom_client', sens: 'asc' }))).toEqual(['4', '3', '5', '2', '1']);
    expect(ids(trierFiches(module1, noms, { colonne: 'nom_client', sens: 'desc' }))).toEqual(['1', '2', '3', '5', '4']);
  });

  it('toggles the clicked column and starts another one ascending', () => {
    expect(triApresClic(null, 'montant')).toEqual({ colonne: 'montant', sens: 'asc' });
    expect(triApresClic({ colonne: 'montant', sens: 'asc' }, 'montant')).toEqual({ colonne: 'montant', sens: 'desc' });
    expect(triApresClic({ colonne: 'montant', sens: 'desc' }, 'date')).toEqual({ colonne: 'date', sens: 'asc' });
  });

  it('loads records newest change first', () => {
    expect(ids(ordonnerParModification(contrats))).toEqual(['d', 'b', 'a', 'c']);
  });
});
