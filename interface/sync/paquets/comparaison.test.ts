import { describe, expect, it } from 'vitest';
import type { Fiche } from '../../core';
import { comparerPaquet } from './comparaison';

const TABLE = 'campagnes_ads_cm';

const locale: Fiche = {
  id: 'r1',
  op_uuid: 'op-local',
  version_enregistrement: 3,
  cree_le: '2026-01-01T00:00:00.000Z',
  modifie_le: '2026-01-02T00:00:00.000Z',
  est_exemple: false,
  est_formation: false,
  intitule_campagne: 'Lancement',
  statut: 'Active',
  budget: 150000,
};

type Issue = 'ajoutee' | 'remplacee' | 'conflit' | 'ignoree';

function issue(resultat: ReturnType<typeof comparerPaquet>): Issue[] {
  return [
    ...resultat.ajoutees.map((): Issue => 'ajoutee'),
    ...resultat.remplacees.map((): Issue => 'remplacee'),
    ...resultat.conflits.map((): Issue => 'conflit'),
  ];
}

describe('comparerPaquet', () => {
  it.each<[string, Fiche, Issue[]]>([
    ['an unknown id is added', { ...locale, id: 'r2' }, ['ajoutee']],
    ['a greater version replaces', { ...locale, version_enregistrement: 5, statut: 'Terminée' }, ['remplacee']],
    ['a greater version replaces even with the same contents', { ...locale, version_enregistrement: 4 }, ['remplacee']],
    ['a lower version is ignored, whatever it holds', { ...locale, version_enregistrement: 2, statut: 'Terminée' }, ['ignoree']],
    ['an equal version differing only in modifie_le is ignored', { ...locale, modifie_le: '2026-05-05T00:00:00.000Z' }, ['ignoree']],
    ['an equal version differing only in op_uuid is ignored', { ...locale, op_uuid: 'op-autre' }, ['ignoree']],
    ['an equal version with another statut is a conflict', { ...locale, statut: 'Terminée' }, ['conflit']],
    ['an equal version with a field missing on one side is a conflict', (({ budget: _b, ...reste }) => reste)(locale), ['conflit']],
    ['an equal version with an extra field is a conflict', { ...locale, note: 'x' }, ['conflit']],
    ['an equal version with another cree_le is a conflict', { ...locale, cree_le: '2025-01-01T00:00:00.000Z' }, ['conflit']],
    ['a missing version counts as 1 (below 3: ignored)', (({ version_enregistrement: _v, ...reste }) => reste)(locale), ['ignoree']],
  ])('%s', (_cas, entrante, attendu) => {
    const resultat = comparerPaquet([locale], [entrante], TABLE);
    const issues = issue(resultat);
    expect(issues.length ? issues : ['ignoree']).toEqual(attendu);
  });

  it('gives the conflict its table, id, both records and the source "paquet"', () => {
    const distant = { ...locale, statut: 'Terminée' };
    expect(comparerPaquet([locale], [distant], TABLE).conflits).toEqual([{ table: TABLE, id: 'r1', local: locale, distant, source: 'paquet' }]);
  });

  it('keeps the incoming record as received, version 5 included', () => {
    const entrante = { ...locale, version_enregistrement: 5, op_uuid: 'op-distant' };
    expect(comparerPaquet([locale], [entrante], TABLE).remplacees[0]).toBe(entrante);
  });

  it('classifies a repeated id against its earlier copy, so counts match what is stored', () => {
    const v4 = { ...locale, version_enregistrement: 4 };
    const resultat = comparerPaquet(
      [locale],
      [v4, { ...v4 }, { ...locale, id: 'n', version_enregistrement: 1 }, { id: 'n', version_enregistrement: 1 }],
      TABLE,
    );
    expect(resultat.remplacees).toHaveLength(1);
    expect(resultat.ajoutees).toHaveLength(1);
    expect(resultat.conflits).toHaveLength(1); // the second copy of "n" holds other contents
  });
});
