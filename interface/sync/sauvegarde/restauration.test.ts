import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

import { ecrireDansTransaction, lireDansTransaction, tablesModules, verifierJournal, ajouterJournal, structureParDefaut, type Structure } from '../../core';
import { baseVierge, journalComplet } from '../../core/stockage/baseDeTest.test-utils';
import { chiffrerSauvegarde } from './chiffrement';
import { construireChargeUtile } from './chargeUtile';
import { texteEnveloppe } from './enveloppe';
import { MESSAGE_RESTAURATION_INVALIDE } from './messages';
import { restaurerDepuisTexte, restaurerSauvegarde } from './restauration';

const [CONTRATS, CALENDRIER, CAMPAGNES, MARQUES, CAISSE] = tablesModules;
const AUTRES_TABLES = ['comptes', 'meta', 'formation'];

function fiche(table: string, n: number, drapeaux: { est_exemple?: boolean; est_formation?: boolean } = {}) {
  return {
    id: `${table}-${n}`,
    op_uuid: `op-${table}-${n}`,
    version_enregistrement: n + 2,
    cree_le: '2026-11-20T08:15:30.123Z',
    modifie_le: '2026-11-21T09:00:00.000Z',
    est_exemple: drapeaux.est_exemple ?? false,
    est_formation: drapeaux.est_formation ?? false,
    libelle: `Fiche ${n} « ${table} »`,
    montant: 1500 * n,
  };
}

const STRUCTURE: Structure = { ...structureParDefaut(), nomOrganisme: 'Agence Élan', logoDataUrl: 'data:image/png;base64,iVBORw0KGgo=' };

async function ecrire(table: string, ...lignes: object[]) {
  await ecrireDansTransaction([table], async (t) => {
    for (const ligne of lignes) await t.objectStore(table).put(ligne);
  });
}

async function supprimer(table: string, id: string) {
  await ecrireDansTransaction([table], async (t) => t.objectStore(table).delete(id));
}

/** Every table except the journal, as stored. */
async function etat(): Promise<Record<string, unknown[]>> {
  const tables = [...tablesModules, ...AUTRES_TABLES, 'parametres'];
  return lireDansTransaction(tables, async (t) =>
    Object.fromEntries(await Promise.all(tables.map(async (table) => [table, await t.objectStore(table).getAll()]))),
  );
}

beforeEach(async () => {
  baseVierge();
  for (const table of tablesModules) await ecrire(table, fiche(table, 1), fiche(table, 2, { est_exemple: true }), fiche(table, 3, { est_formation: true }));
  await ecrire('parametres', { cle: 'structure', valeur: { ...STRUCTURE, nomOrganisme: 'Ancien nom' } });
  await ecrire('comptes', { id: 'c1', identifiant: 'awa', role: 'proprietaire', actif: true });
  await ecrire('meta', { cle: 'tombstones_sync', valeur: [{ table: CONTRATS, id: 'x', deleted_at: '2026-11-01T00:00:00.000Z', deleted_by: 'awa' }] });
  await ecrire('meta', { cle: 'invitations_equipe', valeur: [{ code: 'ABC123' }] });
  await ecrire('formation', { id: 'f1', apprenant_id: 'c1', module_id: 'module1', etat: 'reussi' });
  await ajouterJournal('awa', 'INITIALISATION', 'appareil_maitre', 'Agence Élan');
});

afterEach(() => vi.restoreAllMocks());

describe('restoring a backup', () => {
  it('puts the tables back as they were at the backup, leaving accounts, meta and training alone, and journals it', async () => {
    const avant = await etat();
    const chargeUtile = await construireChargeUtile(STRUCTURE, new Date('2026-12-01T10:00:00.000Z'));
    expect(Object.keys(chargeUtile)).toEqual(['application', 'exporte_le', 'structure', ...tablesModules]);
    expect(chargeUtile).toMatchObject({ application: 'com.velmor.studio_cm', exporte_le: '2026-12-01T10:00:00.000Z', structure: STRUCTURE });

    // After the backup: a record created, another deleted, one updated; an account and a tombstone added.
    await ecrire(CALENDRIER, fiche(CALENDRIER, 9));
    await supprimer(CAMPAGNES, `${CAMPAGNES}-1`);
    await ecrire(MARQUES, { ...fiche(MARQUES, 1), version_enregistrement: 40, libelle: 'changé' });
    await ecrire('comptes', { id: 'c2', identifiant: 'paul', role: 'operateur', actif: true });
    await ecrire('meta', {
      cle: 'tombstones_sync',
      valeur: [{ table: CAMPAGNES, id: `${CAMPAGNES}-1`, deleted_at: '2026-12-02T00:00:00.000Z', deleted_by: 'awa' }],
    });
    const autresApres = await etat();

    const resultat = await restaurerSauvegarde(JSON.parse(JSON.stringify(chargeUtile)), 'awa');

    expect(resultat).toEqual({ tables: 5, fiches: 15, structure: STRUCTURE });
    const apres = await etat();
    for (const table of tablesModules) expect(apres[table], table).toEqual(avant[table]);
    for (const table of AUTRES_TABLES) expect(apres[table], table).toEqual(autresApres[table]);
    expect(apres.parametres).toEqual([{ cle: 'structure', valeur: STRUCTURE }]);
    const journal = await journalComplet();
    expect(journal.map(({ utilisateur, action, cible, details }) => [utilisateur, action, cible, details])).toEqual([
      ['awa', 'INITIALISATION', 'appareil_maitre', 'Agence Élan'],
      ['awa', 'RESTAURATION_SAUVEGARDE', 'base_locale', 'tables=5;lignes=15'],
    ]);
    expect(await verifierJournal()).toEqual({ intact: true, total: 2 });
  });

  it('leaves a table the backup does not carry as it is, and counts only the others', async () => {
    const { [CAISSE]: _caisse, ...chargeUtile } = await construireChargeUtile(STRUCTURE);
    await ecrire(CAISSE, fiche(CAISSE, 7));
    await ecrire(CONTRATS, fiche(CONTRATS, 7));
    const caisse = (await etat())[CAISSE];

    expect(await restaurerSauvegarde(chargeUtile, '')).toMatchObject({ tables: 4, fiches: 12 });

    const apres = await etat();
    expect(apres[CAISSE]).toEqual(caisse);
    expect(apres[CAISSE]).toHaveLength(4);
    expect(apres[CONTRATS]).toHaveLength(3);
    expect((await journalComplet()).at(-1)).toMatchObject({ utilisateur: 'proprietaire', details: 'tables=4;lignes=12' });
  });

  it('empties a table saved empty, keeps the profile when the backup has none, and fills missing profile fields with defaults', async () => {
    expect(await restaurerSauvegarde({ [CONTRATS]: [] }, 'awa')).toEqual({ tables: 1, fiches: 0, structure: null });
    expect((await etat())[CONTRATS]).toEqual([]);
    expect((await etat()).parametres).toEqual([{ cle: 'structure', valeur: { ...STRUCTURE, nomOrganisme: 'Ancien nom' } }]);

    const { structure } = await restaurerSauvegarde({ structure: { nomOrganisme: 'Ancienne sauvegarde' } }, 'awa');
    expect(structure).toEqual({ ...structureParDefaut(), nomOrganisme: 'Ancienne sauvegarde' });
  });

  const formesRefusees: [string, unknown][] = [
    ['a payload that is a list', [{ id: 'a' }]],
    ['a table that is not a list', { [CONTRATS]: [fiche(CONTRATS, 5)], [CALENDRIER]: { id: 'a' } }],
    ['a table set to null', { [CONTRATS]: null }],
    ['a record without id', { [CONTRATS]: [fiche(CONTRATS, 5)], [CAISSE]: [{ libelle: 'sans id' }] }],
    ['a record with an empty id', { [CAISSE]: [{ ...fiche(CAISSE, 5), id: '' }] }],
    ['a record with a numeric id', { [CAISSE]: [{ ...fiche(CAISSE, 5), id: 5 }] }],
    ['a record that is not an object', { [CAISSE]: [fiche(CAISSE, 5), 'texte'] }],
    ['a profile that is text', { [CONTRATS]: [], structure: 'Agence' }],
    ['a profile that is a list', { [CONTRATS]: [], structure: [] }],
    ['a profile set to null', { [CONTRATS]: [], structure: null }],
  ];

  it.each(formesRefusees)('refuses %s whole, writing nothing', async (_cas, chargeUtile) => {
    const avant = await etat();
    const journal = await journalComplet();
    await expect(restaurerSauvegarde(chargeUtile, 'awa')).rejects.toThrow(MESSAGE_RESTAURATION_INVALIDE);
    expect(await etat()).toEqual(avant);
    expect(await journalComplet()).toEqual(journal);
  });
});

describe('a restore that fails while writing', () => {
  const pannes: [string, (chargeUtile: Record<string, unknown>) => void][] = [
    [
      'a record of the third table that the store cannot keep',
      (chargeUtile) => {
        (chargeUtile[CAMPAGNES] as object[]).push({ id: 'fonction', rappel: () => 1 });
      },
    ],
    [
      'the profile write failing after every table was refilled',
      () => {
        const putOriginal = IDBObjectStore.prototype.put;
        vi.spyOn(IDBObjectStore.prototype, 'put').mockImplementation(function (this: IDBObjectStore, ...args) {
          if (this.name === 'parametres') throw new DOMException('plein', 'QuotaExceededError');
          return putOriginal.apply(this, args);
        });
      },
    ],
  ];

  it.each(pannes)('leaves every table and the journal as before: %s', async (_cas, provoquer) => {
    const chargeUtile = await construireChargeUtile({ ...STRUCTURE, nomOrganisme: 'Sauvegarde' });
    await ecrire(CONTRATS, fiche(CONTRATS, 8));
    await supprimer(CAISSE, `${CAISSE}-1`);
    const avant = await etat();
    const journal = await journalComplet();
    provoquer(chargeUtile);

    await expect(restaurerSauvegarde(chargeUtile, 'awa')).rejects.toThrow();

    vi.restoreAllMocks();
    expect(await etat()).toEqual(avant);
    expect(await journalComplet()).toEqual(journal);
  });
});

describe('restoring from the file text', () => {
  it('restores a file made by the export, and refuses text that is not JSON with the restore message', async () => {
    const chargeUtile = await construireChargeUtile(STRUCTURE);
    const texte = texteEnveloppe(await chiffrerSauvegarde(chargeUtile, 'phrase secrète', 1_000));
    await ecrire(CONTRATS, fiche(CONTRATS, 8));
    expect(await restaurerDepuisTexte(texte, 'phrase secrète', 'awa')).toMatchObject({ tables: 5, fiches: 15 });
    expect((await etat())[CONTRATS]).toHaveLength(3);

    const avant = await etat();
    for (const [fichier, phrase] of [
      ['pas du json', 'phrase secrète'],
      ['{"version":1}', 'phrase secrète'],
      [texte, 'phrase secrete'],
    ]) {
      await expect(restaurerDepuisTexte(fichier, phrase, 'awa')).rejects.toThrow(MESSAGE_RESTAURATION_INVALIDE);
    }
    expect(await etat()).toEqual(avant);
  });
});
