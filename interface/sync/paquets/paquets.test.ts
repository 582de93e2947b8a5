import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { base64VersOctets } from '../../bridge/base64';
import { ecrireDansTransaction, lireFiche, lireFiches, lireTombstones, verifierJournal, type Fiche } from '../../core';
import { baseVierge, journalComplet } from '../../core/stockage/baseDeTest.test-utils';
import { enregistrerFiche } from '../../core/stockage/enregistrement';
import { supprimerFiches } from '../../core/stockage/suppression';
import { fileConflits } from '../conflits/file';
import { exporterPaquetSync } from './export';
import { MESSAGE_PAQUET_INVALIDE } from './format';
import { appliquerImportPaquet, MESSAGE_ECHEC_ECRITURE, preparerImportPaquet } from './import';

const enregistrements = vi.hoisted(() => [] as { nom: string; type: string; texte: string; ouvrir: boolean }[]);
vi.mock('../../bridge/enregistrerFichier', () => ({
  enregistrerFichier: vi.fn(async (nom: string, type: string, base64: string, ouvrir: boolean) => {
    enregistrements.push({ nom, type, texte: new TextDecoder().decode(base64VersOctets(base64)), ouvrir });
    return { ok: true, chemin: `/docs/${nom}`, message: `Fichier enregistré dans : /docs/${nom}` };
  }),
}));

const CONTRATS = 'contrats_social_media';
const CAISSE = 'caisse_studio_cm';
const TABLES = ['contrats_social_media', 'calendrier_editorial_cm', 'campagnes_ads_cm', 'marques_partenaires_cm', 'caisse_studio_cm'];

beforeEach(() => {
  baseVierge();
  enregistrements.length = 0;
  fileConflits.vider();
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

/** A record as another installation stored it. */
function fiche(id: string, version: number, champs: Fiche = {}): Fiche {
  return {
    id,
    op_uuid: `op-${id}-${version}`,
    version_enregistrement: version,
    cree_le: '2026-01-01T00:00:00.000Z',
    modifie_le: '2026-01-02T00:00:00.000Z',
    est_exemple: false,
    est_formation: false,
    nom_client: `Client ${id}`,
    statut: 'Actif',
    ...champs,
  };
}

/** Puts records directly, as they would be after earlier exchanges. */
async function poser(table: string, ...fiches: Fiche[]) {
  await ecrireDansTransaction([table], async (transaction) => {
    await Promise.all(fiches.map((f) => transaction.objectStore(table).put(f)));
  });
}

async function importer(paquet: unknown, utilisateur = 'ana') {
  const apercu = await preparerImportPaquet(typeof paquet === 'string' ? paquet : JSON.stringify(paquet));
  if (!apercu.ok) return apercu;
  return appliquerImportPaquet(apercu, utilisateur);
}

/** Everything an import could touch: the five tables, the tombstone list and the journal. */
async function etatDuStock() {
  const tables = await Promise.all(TABLES.map((table) => lireFiches(table)));
  return { tables, tombstones: await lireTombstones(), journal: await journalComplet() };
}

describe('exporterPaquetSync', () => {
  it('writes the package file: name, fields in order, two-space indentation, no training records, tombstones', async () => {
    const maintenant = new Date('2026-12-11T19:10:24.123Z');
    await poser(CONTRATS, fiche('c1', 2), fiche('ex-module1-1', 1, { est_exemple: true }), fiche('f1', 1, { est_formation: true }));
    await poser(CAISSE, fiche('k1', 1));
    await supprimerFiches(CAISSE, ['k1', 'k2'], 'ana');

    const resultat = await exporterPaquetSync({ maintenant });

    expect(enregistrements).toHaveLength(1);
    const { nom, type, texte, ouvrir } = enregistrements[0];
    expect([nom, type, ouvrir]).toEqual([`sync-scp-${maintenant.getTime()}.json`, 'application/json', false]);
    const paquet = JSON.parse(texte);
    expect(texte).toBe(JSON.stringify(paquet, null, 2));
    expect(Object.keys(paquet)).toEqual(['version_format', 'appareil_emetteur', 'genere_le', 'tables', 'tombstones']);
    expect(paquet.version_format).toBe(1);
    expect(paquet.appareil_emetteur).toMatch(/^SCP-[0-9A-F]{8}$/);
    expect(paquet.genere_le).toBe('2026-12-11T19:10:24.123Z');
    expect(Object.keys(paquet.tables)).toEqual(TABLES);
    expect(paquet.tables[CONTRATS].map((f: Fiche) => f.id).sort()).toEqual(['c1', 'ex-module1-1']);
    expect(paquet.tables[CONTRATS].find((f: Fiche) => f.id === 'c1')).toEqual(fiche('c1', 2));
    expect(paquet.tables[CAISSE]).toEqual([]);
    expect(paquet.tombstones.map((t: { id: string }) => t.id)).toEqual(['k1', 'k2']);
    expect(resultat).toEqual({
      ok: true,
      chemin: `/docs/${nom}`,
      message: `Paquet de synchronisation exporté (incluant 2 suppression(s)). Fichier enregistré dans : /docs/${nom}`,
    });
  });

  it("reports the saver's message alone when saving fails", async () => {
    const { enregistrerFichier } = await import('../../bridge/enregistrerFichier');
    vi.mocked(enregistrerFichier).mockResolvedValueOnce({ ok: false, message: "Échec d'enregistrement Linux : disque plein" });
    expect(await exporterPaquetSync()).toEqual({ ok: false, message: "Échec d'enregistrement Linux : disque plein" });
  });
});

describe('importing a package', () => {
  it('previews without writing, then writes every record exactly as received and journals the import', async () => {
    await poser(CONTRATS, fiche('c1', 3), fiche('c2', 2), fiche('c3', 4));
    const paquet = {
      version_format: 1,
      appareil_emetteur: 'SCP-0A1B2C3D',
      genere_le: '2026-12-11T19:10:24.123Z',
      tables: {
        [CONTRATS]: [fiche('c1', 5, { statut: 'Terminé' }), fiche('c2', 2, { statut: 'Suspendu' }), fiche('c3', 1), fiche('n1', 7)],
        [CAISSE]: [fiche('k1', 1)],
      },
      tombstones: [],
    };
    const avant = await etatDuStock();

    const apercu = await preparerImportPaquet(JSON.stringify(paquet));
    if (!apercu.ok) throw new Error(apercu.message);
    expect(apercu.modules.map(({ table, ajoutes, remplaces, supprimes, conflits }) => [table, ajoutes, remplaces, supprimes, conflits])).toEqual([
      [CONTRATS, 1, 1, 0, 1],
      ['calendrier_editorial_cm', 0, 0, 0, 0],
      ['campagnes_ads_cm', 0, 0, 0, 0],
      ['marques_partenaires_cm', 0, 0, 0, 0],
      [CAISSE, 1, 0, 0, 0],
    ]);
    expect(apercu.modules[0].nom).toBeTruthy();
    expect(apercu.totaux).toEqual({ ajoutes: 2, remplaces: 1, supprimes: 0, conflits: 1 });
    expect(apercu.appareilEmetteur).toBe('SCP-0A1B2C3D');
    expect(await etatDuStock()).toEqual(avant);
    expect(fileConflits.lire()).toEqual([]);

    const resultat = await appliquerImportPaquet(apercu, 'ana');
    expect(resultat.message).toBe('Synchronisation : 2 ajouté(s), 1 mis à jour, 0 supprimé(s), 1 conflit(s) à arbitrer.');
    expect(await lireFiche(CONTRATS, 'c1')).toEqual(fiche('c1', 5, { statut: 'Terminé' }));
    expect(await lireFiche(CONTRATS, 'n1')).toEqual(fiche('n1', 7));
    expect(await lireFiche(CONTRATS, 'c2')).toEqual(fiche('c2', 2)); // the conflict writes nothing
    expect(await lireFiche(CONTRATS, 'c3')).toEqual(fiche('c3', 4));
    expect(fileConflits.lire()).toMatchObject([{ table: CONTRATS, id: 'c2', source: 'paquet', distant: { statut: 'Suspendu' } }]);
    expect((await journalComplet()).map(({ utilisateur, action, cible, details }) => [utilisateur, action, cible, details])).toEqual([
      ['ana', 'IMPORT_PAQUET_SYNC', 'sync_locale', 'ajoutes=2;mis_a_jour=1;appareil=SCP-0A1B2C3D'],
    ]);
    expect((await verifierJournal()).intact).toBe(true);
  });

  it('reports 0/0/0/0 and writes nothing when the same package is imported again, or its own export', async () => {
    await poser(CONTRATS, fiche('c1', 3));
    await supprimerFiches(CONTRATS, ['vieux'], 'ana');
    await exporterPaquetSync();
    const propre = enregistrements[0].texte;
    const avant = await etatDuStock();
    expect((await importer(propre)).message).toBe('Synchronisation : 0 ajouté(s), 0 mis à jour, 0 supprimé(s), 0 conflit(s) à arbitrer.');
    expect(await etatDuStock()).toEqual(avant);

    baseVierge();
    expect((await importer(propre)).message).toBe('Synchronisation : 1 ajouté(s), 0 mis à jour, 0 supprimé(s), 0 conflit(s) à arbitrer.');
    const apresPremier = await etatDuStock();
    expect((await importer(propre)).message).toBe('Synchronisation : 0 ajouté(s), 0 mis à jour, 0 supprimé(s), 0 conflit(s) à arbitrer.');
    expect(await etatDuStock()).toEqual(apresPremier);
  });

  it('applies tombstones first: only module tables and non-empty ids delete, every tombstone is merged', async () => {
    await poser(CONTRATS, fiche('c1', 1), fiche('c2', 1));
    await poser(CAISSE, fiche('k1', 1));
    const tombstones = [
      { table: CONTRATS, id: 'c1', deleted_at: '2026-12-01T00:00:00.000Z', deleted_by: 'bob' },
      { table: CONTRATS, id: 'absent', deleted_at: '2026-12-01T00:00:00.000Z', deleted_by: 'bob' },
      { table: 'comptes', id: 'c2', deleted_at: '2026-12-01T00:00:00.000Z', deleted_by: 'bob' },
      { table: CAISSE, id: '', deleted_at: '2026-12-01T00:00:00.000Z', deleted_by: 'bob' },
      { table: CAISSE, deleted_by: 'bob' },
    ];

    const resultat = await importer({ tombstones });

    expect(resultat.message).toBe('Synchronisation : 0 ajouté(s), 0 mis à jour, 1 supprimé(s), 0 conflit(s) à arbitrer.');
    expect((await lireFiches(CONTRATS)).map((f) => f.id)).toEqual(['c2']);
    expect((await lireFiches(CAISSE)).map((f) => f.id)).toEqual(['k1']);
    expect(await lireTombstones()).toEqual(tombstones);
    expect((await journalComplet()).map(({ action, cible, details }) => [action, cible, details])).toEqual([['SYNC_TOMBSTONES', 'sync_locale', 'nb=1']]);
  });

  it('compares the tables with what the tombstones leave, and re-adds records deleted here', async () => {
    await poser(CONTRATS, fiche('c1', 2));
    await supprimerFiches(CONTRATS, ['d1'], 'ana');
    const resultat = await importer({
      tables: { [CONTRATS]: [fiche('c1', 2), fiche('d1', 1)] },
      tombstones: [{ table: CONTRATS, id: 'c1', deleted_at: 'x', deleted_by: 'bob' }],
    });
    expect(resultat.message).toBe('Synchronisation : 2 ajouté(s), 0 mis à jour, 1 supprimé(s), 0 conflit(s) à arbitrer.');
    expect((await lireFiches(CONTRATS)).map((f) => f.id).sort()).toEqual(['c1', 'd1']);
  });

  it.each([
    ['text that is not JSON', 'pas du json'],
    ['a package cut short', '{"tables": {"contrats_social_media": [{"id": "x", "version_enr'],
    ['a root that is a list', '[]'],
    ['tables that is a list', { tables: [] }],
    ['a module table that is not a list', { tables: { [CONTRATS]: { id: 'x' } } }],
    ['a record without id', { tables: { [CONTRATS]: [fiche('n1', 1), { statut: 'Actif' }] } }],
    ['a record that is not an object', { tables: { [CONTRATS]: [fiche('n1', 1), 'x'] } }],
    ['a record with a text version', { tables: { [CONTRATS]: [{ ...fiche('n1', 1), version_enregistrement: '9' }] } }],
    ['tombstones that is not a list', { tombstones: { table: CONTRATS, id: 'c1' } }],
    ['a tombstone that is not an object', { tombstones: [{ table: CONTRATS, id: 'c1' }, 'c2'] }],
  ])('refuses %s and changes nothing', async (_cas, paquet) => {
    await poser(CONTRATS, fiche('c1', 1));
    const avant = await etatDuStock();
    // A valid tombstone would delete c1 if the import started before reading the whole file.
    const texte = typeof paquet === 'string' ? paquet : JSON.stringify({ tombstones: [{ table: CONTRATS, id: 'c1' }], ...paquet });
    expect(await preparerImportPaquet(texte)).toEqual({ ok: false, message: MESSAGE_PAQUET_INVALIDE });
    expect(await etatDuStock()).toEqual(avant);
  });

  it('accepts a package without tables or tombstones, and ignores fields naming other tables', async () => {
    await poser(CONTRATS, fiche('c1', 1));
    const avant = await etatDuStock();
    for (const paquet of [{}, { tables: null, tombstones: null }, { tables: { comptes: [{ id: 'pirate', role: 'proprietaire' }] } }]) {
      expect((await importer(paquet)).message).toBe('Synchronisation : 0 ajouté(s), 0 mis à jour, 0 supprimé(s), 0 conflit(s) à arbitrer.');
    }
    expect(await etatDuStock()).toEqual(avant);
  });

  it('reports a storage failure as a failure and leaves everything as it was', async () => {
    await poser(CONTRATS, fiche('c1', 1));
    const avant = await etatDuStock();
    const apercu = await preparerImportPaquet(
      JSON.stringify({
        appareil_emetteur: 'SCP-00000001',
        tables: { [CONTRATS]: [fiche('n1', 1), fiche('c1', 1, { statut: 'Autre' })], [CAISSE]: [fiche('k1', 1), fiche('boum', 1)] },
        tombstones: [{ table: CONTRATS, id: 'c1', deleted_at: 'x', deleted_by: 'bob' }],
      }),
    );
    if (!apercu.ok) throw new Error(apercu.message);
    const put = IDBObjectStore.prototype.put;
    const espion = vi.spyOn(IDBObjectStore.prototype, 'put').mockImplementation(function (this: IDBObjectStore, valeur, cle) {
      if ((valeur as Fiche).id === 'boum') throw new DOMException('Disque plein', 'QuotaExceededError');
      return put.call(this, valeur, cle);
    });

    expect(await appliquerImportPaquet(apercu)).toEqual({ ok: false, message: MESSAGE_ECHEC_ECRITURE });
    expect(await etatDuStock()).toEqual(avant);
    expect(fileConflits.lire()).toEqual([]);

    espion.mockRestore();
    expect((await appliquerImportPaquet(apercu)).message).toBe('Synchronisation : 4 ajouté(s), 0 mis à jour, 1 supprimé(s), 0 conflit(s) à arbitrer.');
  });

  it('works against the tables as they stand when applied, and applies a preview only once', async () => {
    await poser(CONTRATS, fiche('c1', 1));
    const apercu = await preparerImportPaquet(JSON.stringify({ tables: { [CONTRATS]: [fiche('c1', 2, { statut: 'Distant' })] } }));
    if (!apercu.ok) throw new Error(apercu.message);
    expect(apercu.totaux.remplaces).toBe(1);
    // Meanwhile the owner saves the record: it is now version 2 here too, with other contents.
    await enregistrerFiche(CONTRATS, { id: 'c1', statut: 'Local' }, 'ana');

    expect((await appliquerImportPaquet(apercu)).message).toBe('Synchronisation : 0 ajouté(s), 0 mis à jour, 0 supprimé(s), 1 conflit(s) à arbitrer.');
    expect((await lireFiche(CONTRATS, 'c1'))?.statut).toBe('Local');
    expect((await appliquerImportPaquet(apercu)).ok).toBe(false);
    expect(fileConflits.lire()).toHaveLength(1);
  });
});
