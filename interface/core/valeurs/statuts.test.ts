import { expect, it } from 'vitest';
import { catalogueModules, champStatut } from '../catalogue/catalogue';
import { libelleFiche } from './fiche';
import { classeStatut } from './statuts';

it('classeStatut colours the catalogue status options', () => {
  const classes = Object.fromEntries(catalogueModules.flatMap((module) => champStatut(module)!.options!.map((option) => [option, classeStatut(option)])));
  const colorees = Object.fromEntries(Object.entries(classes).filter(([, classe]) => classe !== ''));
  expect(colorees).toEqual({
    'Actif — À jour': 'vert',
    'Validation client': 'vert',
    'Terminée — Bilan envoyé': 'vert',
    'Client actif': 'vert',
    'Optimisation en cours': 'orange',
  });
});

it.each([
  ['Annulée', 'rouge'],
  ['Payé', 'vert'],
  ['En attente', 'orange'],
  ['Rejeté', 'rouge'],
  ['Archivé', 'gris'],
  ['Confirmé en retard', 'vert'], // first matching rule wins
  ['', ''],
])('classeStatut(%j) is %j', (statut, classe) => {
  expect(classeStatut(statut)).toBe(classe);
});

it.each([
  [{ id: 'a', code_post: 'POST-1', numero_contrat: '  CON-1 ' }, 'CON-1'],
  [{ id: 'a', nom_complet: 'Murielle K.', code_contact: 'CNT-1' }, 'Murielle K.'],
  [{ id: 'a', nom_complet: '   ', code_contact: 'CNT-1' }, 'CNT-1'],
  [{ id: 'a', observations: 'x', reference_contrat: '', code_campagne: 'ADS-1', numero_piece: 'CAI-1' }, 'ADS-1'],
  [{ id: 'a', numero_piece: 12 }, '12'],
  [{ id: 'uuid-1', statut: 'Encaissée' }, 'uuid-1'],
])('libelleFiche(%j) is %j', (fiche, attendu) => {
  expect(libelleFiche(fiche)).toBe(attendu);
});
