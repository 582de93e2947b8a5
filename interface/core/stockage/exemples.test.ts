import { beforeEach, describe, expect, it } from 'vitest';
import { catalogueModules } from '../catalogue/catalogue';
import { baseVierge, journalComplet } from './baseDeTest.test-utils';
import { enregistrerFiche } from './enregistrement';
import { effacerExemples, genererExemples } from './exemples';
import { lireFiche, lireFiches } from './lecture';
import { lireTombstones } from './tombstones';

beforeEach(baseVierge);

// Computed fields of the examples, as the generation must compute them.
const CALCULES: Record<string, Array<Record<string, number>>> = {
  contrats_social_media: [
    { montant_total: 150000, reste_a_payer: 0 },
    { montant_total: 220000, reste_a_payer: 100000 },
    { montant_total: 90000, reste_a_payer: 0 },
  ],
  calendrier_editorial_cm: [{ montant_total: 30000 }, { montant_total: 30000 }, { montant_total: 5000 }],
  campagnes_ads_cm: [{ montant_total: 56000 }, { montant_total: 50000 }, { montant_total: 30000 }],
};

describe('genererExemples', () => {
  it('creates the 15 examples with their computed fields, once', async () => {
    expect(await genererExemples('ana')).toBe(15);
    for (const module of catalogueModules) {
      const fiches = await lireFiches(module.table);
      expect(fiches.map((f) => f.id).sort()).toEqual([1, 2, 3].map((n) => `ex-${module.id}-${n}`));
      for (const [position, exemple] of module.exemples.entries()) {
        const fiche = await lireFiche(module.table, `ex-${module.id}-${position + 1}`);
        expect(fiche).toEqual({
          ...exemple,
          ...CALCULES[module.table]?.[position],
          id: `ex-${module.id}-${position + 1}`,
          op_uuid: `op-ex-${module.id}-${position + 1}`,
          version_enregistrement: 1,
          cree_le: fiche!.cree_le,
          modifie_le: fiche!.cree_le,
          est_exemple: true,
          est_formation: false,
        });
        // Fields in the form's order, computed ones in place.
        expect(Object.keys(fiche!).slice(0, module.champs.length)).toEqual(module.champs.map((c) => c.cle));
      }
    }
    expect(await genererExemples('ana')).toBe(0);
    expect((await journalComplet()).map((e) => [e.action, e.cible, e.details])).toEqual([
      ['GENERATION_EXEMPLES', 'tous_modules', 'nb=15'],
      ['GENERATION_EXEMPLES', 'tous_modules', 'nb=0'],
    ]);
  });

  it('only recreates the examples that are missing', async () => {
    await genererExemples('ana');
    await effacerExemples('ana');
    await enregistrerFiche('contrats_social_media', { id: 'ex-module1-2', nom_client: 'Gardé' }, 'ana');
    expect(await genererExemples('ana')).toBe(14);
    expect((await lireFiche('contrats_social_media', 'ex-module1-2'))?.nom_client).toBe('Gardé');
  });
});

describe('effacerExemples', () => {
  it('removes records whose est_exemple is exactly true, without tombstones', async () => {
    await genererExemples('ana');
    await enregistrerFiche('caisse_studio_cm', { id: 'k1' }, 'ana');
    await enregistrerFiche('caisse_studio_cm', { id: 'k2', est_exemple: false }, 'ana');
    await enregistrerFiche('caisse_studio_cm', { id: 'k3', est_exemple: 'true' }, 'ana');
    await enregistrerFiche('caisse_studio_cm', { id: 'ex-module5-1', est_exemple: false }, 'ana');

    expect(await effacerExemples('bob')).toBe(14);
    expect((await lireFiches('caisse_studio_cm')).map((f) => f.id).sort()).toEqual(['ex-module5-1', 'k1', 'k2', 'k3']);
    for (const table of ['contrats_social_media', 'calendrier_editorial_cm', 'campagnes_ads_cm', 'marques_partenaires_cm']) {
      expect(await lireFiches(table)).toEqual([]);
    }
    expect(await lireTombstones()).toEqual([]);
    expect(await effacerExemples('bob')).toBe(0);
    expect((await journalComplet()).slice(-2).map((e) => [e.action, e.cible, e.details, e.utilisateur])).toEqual([
      ['EFFACEMENT_EXEMPLES', 'tous_modules', 'nb=14', 'bob'],
      ['EFFACEMENT_EXEMPLES', 'tous_modules', 'nb=0', 'bob'],
    ]);
  });
});
