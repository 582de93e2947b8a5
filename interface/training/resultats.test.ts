import { beforeEach, describe, expect, it } from 'vitest';
import { lireDansTransaction } from '../core/stockage/base';
import { baseVierge } from '../core/stockage/baseDeTest.test-utils';
import { enregistrerFiche } from '../core/stockage/enregistrement';
import { TABLE_FORMATION } from '../core/stockage/schema';
import { compterFichesPratique, enregistrerEvaluation, lireResultats, resultatsDeLApprenant } from './resultats';

beforeEach(baseVierge);

const lundi = new Date(2026, 10, 16, 9, 0, 0, 42);
const mardi = new Date(2026, 10, 17, 9, 0, 0, 900);

describe('training results in the store', () => {
  it('keeps the best mark, the first reference and the first pass dates across attempts', async () => {
    await enregistrerEvaluation('Awa Mbemba', 'module2', 12, lundi);
    await enregistrerEvaluation('Awa Mbemba', 'module2', 16, mardi);
    await enregistrerEvaluation('Awa Mbemba', 'module2', 8, new Date(2026, 10, 18));
    expect(await lireResultats('Awa Mbemba')).toEqual({
      module2: { note: 16, date_reussite: '17/11/2026', date_delivrance: '17/11/2026', reference: 'CERT-SCP-MODULE2-0042' },
    });
    const stockes = await lireDansTransaction([TABLE_FORMATION], (t) => t.objectStore(TABLE_FORMATION).getAll());
    expect(stockes).toEqual([
      {
        id: 'Awa Mbemba::module2',
        apprenant_id: 'Awa Mbemba',
        module_id: 'module2',
        etat: 'reussi',
        note: 16,
        date_reussite: '17/11/2026',
        date_delivrance: '17/11/2026',
        reference: 'CERT-SCP-MODULE2-0042',
      },
    ]);
  });

  it('keeps learners apart by full name, and shares results between accounts of the same full name', async () => {
    await enregistrerEvaluation('Awa Mbemba', 'module1', 20, lundi);
    await enregistrerEvaluation('Paul Okemba', 'module1', 4, lundi);
    expect((await lireResultats('Awa Mbemba')).module1?.note).toBe(20);
    expect((await lireResultats('Paul Okemba')).module1?.note).toBe(4);
    expect(await lireResultats('Awa')).toEqual({});
  });

  it('reads damaged records without failing: a bad note is no note, a record without a text module is ignored', () => {
    const fiches = [
      { apprenant_id: 'Awa', module_id: 'module1', note: '16', reference: 42 },
      { apprenant_id: 'Awa', module_id: 7, note: 20 },
      { apprenant_id: 'Awa', note: 20 },
      null,
      'texte',
      { apprenant_id: 'Autre', module_id: 'module2', note: 20 },
      { apprenant_id: 'Awa', module_id: 'module3', note: Number.NaN, date_reussite: '01/02/2026' },
    ];
    expect(resultatsDeLApprenant(fiches, 'Awa')).toEqual({
      module1: { note: undefined, date_reussite: undefined, date_delivrance: undefined, reference: undefined },
      module3: { note: undefined, date_reussite: '01/02/2026', date_delivrance: undefined, reference: undefined },
    });
  });

  it('counts the practice records of each module, not the real ones', async () => {
    await enregistrerFiche('contrats_social_media', { numero_contrat: 'F1' }, 'awa', true);
    await enregistrerFiche('contrats_social_media', { numero_contrat: 'F2' }, 'awa', true);
    await enregistrerFiche('contrats_social_media', { numero_contrat: 'R1' }, 'awa', false);
    await enregistrerFiche('caisse_studio_cm', { numero_piece: 'F3' }, 'awa', true);
    expect(await compterFichesPratique()).toEqual({ module1: 2, module2: 0, module3: 0, module4: 0, module5: 1 });
  });
});
