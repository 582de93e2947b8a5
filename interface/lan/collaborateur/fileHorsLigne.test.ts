import { describe, expect, it } from 'vitest';
import type { StockageCleValeur } from '../../core/stockage/stockageNavigateur';
import { ajouterALaFile, CLE_FILE_HORS_LIGNE, ecrireFileHorsLigne, lireFileHorsLigne, retirerRequetesFiche } from './fileHorsLigne';
import type { RequeteMutation } from './types';

function memoire(contenu: Record<string, string> = {}): StockageCleValeur {
  return {
    getItem: (cle) => contenu[cle] ?? null,
    setItem: (cle, valeur) => void (contenu[cle] = valeur),
    removeItem: (cle) => void delete contenu[cle],
  };
}

const requete = (op_uuid: string, extra: Partial<RequeteMutation> = {}): RequeteMutation => ({
  op_uuid,
  type: 'upsert',
  table: 'contrats_social_media',
  record: { id: `f-${op_uuid}` },
  cree_le: '2026-03-01T10:00:00.000Z',
  ...extra,
});

describe('lireFileHorsLigne', () => {
  it.each([
    ['absent', undefined, []],
    ['not JSON', 'pas du json', []],
    ['a JSON object', '{"op_uuid":"a","table":"t"}', []],
    ['a JSON text', '"[]"', []],
    [
      'a list with unusable entries',
      JSON.stringify([1, null, 'x', [], { op_uuid: 'a' }, { table: 't' }, { op_uuid: '', table: 't' }, requete('b')]),
      [requete('b')],
    ],
  ])('%s reads as the usable requests', (_nom, texte, attendu) => {
    const stockage = memoire(texte === undefined ? {} : { [CLE_FILE_HORS_LIGNE]: texte });
    expect(lireFileHorsLigne(stockage)).toEqual(attendu);
  });

  it('reads back what was written, oldest first', () => {
    const stockage = memoire();
    expect(ecrireFileHorsLigne([requete('a'), requete('b', { type: 'delete', id: 'x', record: undefined })], stockage)).toBe(true);
    expect(lireFileHorsLigne(stockage).map((r) => r.op_uuid)).toEqual(['a', 'b']);
  });

  it('says so when the store refuses the write or is missing', () => {
    const plein: StockageCleValeur = {
      ...memoire(),
      setItem: () => {
        throw new DOMException('quota', 'QuotaExceededError');
      },
    };
    expect(ecrireFileHorsLigne([requete('a')], plein)).toBe(false);
    expect(ecrireFileHorsLigne([requete('a')], null)).toBe(false);
  });
});

describe('ajouterALaFile', () => {
  it('replaces a queued request with the same op_uuid by the new one at the end', () => {
    const seconde = requete('a', { record: { id: 'f-a', nom_client: 'Nouveau' } });
    expect(ajouterALaFile([requete('a'), requete('b')], seconde)).toEqual([requete('b'), seconde]);
    expect(ajouterALaFile([requete('a')], requete('c')).map((r) => r.op_uuid)).toEqual(['a', 'c']);
  });
});

describe('retirerRequetesFiche', () => {
  it("removes the upserts of that table's record only", () => {
    const file = [
      requete('a', { record: { id: 'x' } }),
      requete('b', { record: { id: 'y' } }),
      requete('c', { record: { id: 'x' }, table: 'caisse_studio_cm' }),
      requete('d', { record: { id: 'x' } }),
    ];
    expect(retirerRequetesFiche(file, 'contrats_social_media', 'x').map((r) => r.op_uuid)).toEqual(['b', 'c']);
  });
});
