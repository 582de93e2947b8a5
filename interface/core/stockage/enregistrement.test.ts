import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ajouterJournal, verifierJournal } from '../journal/journal';
import { ouvrirBase } from './base';
import { baseVierge, journalComplet } from './baseDeTest.test-utils';
import { enregistrerFiche } from './enregistrement';
import { lireFiche, lireFiches } from './lecture';
import { NOM_BASE, tablesBase, VERSION_BASE } from './schema';
import { supprimerFiches } from './suppression';
import { fusionnerTombstones, lireTombstones } from './tombstones';

const CONTRATS = 'contrats_social_media';

beforeEach(baseVierge);
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('the store', () => {
  it('is created once with every table, key and index', async () => {
    const base = await ouvrirBase();
    expect(base.name).toBe('velmor_com_velmor_studio_cm');
    expect([NOM_BASE, VERSION_BASE, base.version]).toEqual(['velmor_com_velmor_studio_cm', 1, 1]);
    expect(await ouvrirBase()).toBe(base);
    const transaction = base.transaction([...base.objectStoreNames], 'readonly');
    const schema = Object.fromEntries(
      [...base.objectStoreNames].map((nom) => {
        const magasin = transaction.objectStore(nom);
        return [nom, [magasin.keyPath, ...[...magasin.indexNames].sort()]];
      }),
    );
    expect(schema).toEqual({
      comptes: ['id', 'actif', 'identifiant', 'role'],
      parametres: ['cle'],
      journal: ['id', 'action', 'cible', 'horodatage'],
      meta: ['cle'],
      formation: ['id', 'apprenant_id', 'etat', 'module_id'],
      contrats_social_media: ['id', 'cree_le', 'date_debut', 'est_exemple', 'est_formation', 'nom_client', 'numero_contrat', 'plateformes_gerees'],
      calendrier_editorial_cm: ['id', 'code_post', 'cree_le', 'date_publication', 'est_exemple', 'est_formation', 'nom_marque', 'reseau_cible'],
      campagnes_ads_cm: ['id', 'code_campagne', 'cree_le', 'date_lancement', 'est_exemple', 'est_formation', 'intitule_campagne', 'plateforme_ads'],
      marques_partenaires_cm: ['id', 'code_contact', 'cree_le', 'est_exemple', 'est_formation', 'nom_complet', 'role_contact', 'telephone'],
      caisse_studio_cm: ['id', 'cree_le', 'date_operation', 'est_exemple', 'est_formation', 'libelle_operation', 'numero_piece', 'type_operation'],
    });
    expect(tablesBase.map((table) => table.nom)).toHaveLength(10);
  });
});

describe('enregistrerFiche', () => {
  it('creates a record with a new UUID, version 1 and a CREATION entry', async () => {
    vi.useFakeTimers({ toFake: ['Date'], now: new Date('2026-11-20T08:15:30.123Z') });
    const fiche = await enregistrerFiche(CONTRATS, { nom_client: 'Boutique', cree_le: '2000-01-01T00:00:00.000Z' }, 'ana');
    expect(fiche.id).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
    expect(fiche.op_uuid).toMatch(/^[0-9a-f-]{36}$/);
    expect(fiche).toMatchObject({
      nom_client: 'Boutique',
      version_enregistrement: 1,
      cree_le: '2026-11-20T08:15:30.123Z',
      modifie_le: '2026-11-20T08:15:30.123Z',
      est_formation: false,
    });
    expect(fiche).not.toHaveProperty('est_exemple');
    expect(await lireFiche(CONTRATS, fiche.id)).toEqual(fiche);
    const [entree] = await journalComplet();
    expect(entree).toMatchObject({ utilisateur: 'ana', action: 'CREATION', cible: `${CONTRATS}:${fiche.id}`, details: 'version=1' });
  });

  it('counts versions itself, keeps cree_le and the fields the update leaves out', async () => {
    vi.useFakeTimers({ toFake: ['Date'], now: new Date('2026-11-20T08:00:00.000Z') });
    const creee = await enregistrerFiche(CONTRATS, { id: 'c1', nom_client: 'A', quantite: 2, statut: 'En pause' }, 'ana');
    vi.setSystemTime(new Date('2026-11-21T08:00:00.000Z'));
    await enregistrerFiche(CONTRATS, { id: 'c1', quantite: 3 }, 'ana');
    const finale = await enregistrerFiche(CONTRATS, { id: 'c1', version_enregistrement: 7, cree_le: '1999-01-01T00:00:00.000Z', statut: 'Clôturé' }, 'bob');
    expect(finale).toMatchObject({
      id: 'c1',
      nom_client: 'A',
      quantite: 3,
      statut: 'Clôturé',
      version_enregistrement: 3,
      cree_le: creee.cree_le,
      modifie_le: '2026-11-21T08:00:00.000Z',
    });
    expect(await lireFiche(CONTRATS, 'c1')).toEqual(finale);
    const journal = await journalComplet();
    expect(journal.map((e) => [e.action, e.cible, e.details, e.utilisateur])).toEqual([
      ['CREATION', `${CONTRATS}:c1`, 'version=1', 'ana'],
      ['MODIFICATION', `${CONTRATS}:c1`, 'version=2', 'ana'],
      ['MODIFICATION', `${CONTRATS}:c1`, 'version=3', 'bob'],
    ]);
    // A stored version that is 3 and an incoming one that is 7 give 4.
    expect((await enregistrerFiche(CONTRATS, { id: 'c1', version_enregistrement: 7 }, 'ana')).version_enregistrement).toBe(4);
  });

  it('treats a repeated op_uuid as done: no write, no entry', async () => {
    vi.useFakeTimers({ toFake: ['Date'], now: new Date('2026-11-20T08:00:00.000Z') });
    const premiere = await enregistrerFiche(CONTRATS, { id: 'c1', op_uuid: 'op-1', nom_client: 'A' }, 'ana');
    vi.setSystemTime(new Date('2026-11-20T09:00:00.000Z'));
    const repetee = await enregistrerFiche(CONTRATS, { id: 'c1', op_uuid: 'op-1', nom_client: 'B' }, 'ana');
    expect(repetee).toEqual(premiere);
    expect(await lireFiche(CONTRATS, 'c1')).toEqual(premiere);
    expect(await journalComplet()).toHaveLength(1);
    // Another operation on the same record applies.
    expect(await enregistrerFiche(CONTRATS, { id: 'c1', op_uuid: 'op-2', nom_client: 'B' }, 'ana')).toMatchObject({
      nom_client: 'B',
      version_enregistrement: 2,
    });
  });

  it('keeps est_exemple unless the caller passes it', async () => {
    await enregistrerFiche(CONTRATS, { id: 'c1', est_exemple: true }, 'ana');
    expect((await enregistrerFiche(CONTRATS, { id: 'c1', nom_client: 'A' }, 'ana')).est_exemple).toBe(true);
    expect((await enregistrerFiche(CONTRATS, { id: 'c1', est_exemple: false }, 'ana')).est_exemple).toBe(false);
  });

  it('clears the tombstone of the saved record, except in training mode', async () => {
    await supprimerFiches(CONTRATS, ['c1', 'c2'], 'ana');
    const formation = await enregistrerFiche(CONTRATS, { id: 'c1', nom_client: 'Essai' }, 'ana', true);
    expect(formation.est_formation).toBe(true);
    expect((await lireTombstones()).map((t) => t.id)).toEqual(['c1', 'c2']);
    expect((await journalComplet()).map((e) => e.action)).toEqual(['SUPPRESSION_GROUPEE']);

    await enregistrerFiche(CONTRATS, { id: 'c1', nom_client: 'Réel' }, 'ana');
    expect((await lireTombstones()).map((t) => t.id)).toEqual(['c2']);
    expect((await lireFiche(CONTRATS, 'c1'))?.est_formation).toBe(false);
  });

  it('stores unexpected values as given and survives an odd tombstone list', async () => {
    await fusionnerTombstones([null, { table: CONTRATS }, { id: 'c1', table: CONTRATS, extra: 1 }]);
    const fiche = await enregistrerFiche(
      CONTRATS,
      { id: 'c1', quantite: '12', prix_unitaire: 'beaucoup', champ_inconnu: { a: [1, 2] }, nom_client: 42 },
      'ana',
    );
    expect(await lireFiche(CONTRATS, 'c1')).toEqual(fiche);
    expect(fiche).toMatchObject({ quantite: '12', prix_unitaire: 'beaucoup', champ_inconnu: { a: [1, 2] }, nom_client: 42 });
    expect(await lireTombstones()).toEqual([null, { table: CONTRATS }]);
  });

  it('changes nothing anywhere when the table is unknown or the record cannot be stored', async () => {
    await supprimerFiches(CONTRATS, ['c1'], 'ana');
    const avant = [await journalComplet(), await lireTombstones()];
    await expect(enregistrerFiche('inconnue', { id: 'c1' }, 'ana')).rejects.toThrow('Table de module inconnue : inconnue');
    await expect(enregistrerFiche('journal', { id: 'c1' }, 'ana')).rejects.toThrow();
    await expect(enregistrerFiche(CONTRATS, { id: 'c1', rappel: () => 1 }, 'ana')).rejects.toThrow();
    expect([await journalComplet(), await lireTombstones()]).toEqual(avant);
    expect(await lireFiches(CONTRATS)).toEqual([]);
  });

  it('undoes the record and its tombstone change when the journal entry fails', async () => {
    await supprimerFiches(CONTRATS, ['c1'], 'ana');
    // Every UUID drawn from now on is the same: the next journal entry collides with this one.
    vi.spyOn(crypto, 'getRandomValues').mockImplementation((tableau) => tableau);
    await ajouterJournal('ana', 'MAJ_PARAMETRES', 'structure', 'Studio');
    await expect(enregistrerFiche(CONTRATS, { id: 'c1', op_uuid: 'op-1' }, 'ana')).rejects.toThrow();
    expect(await lireFiche(CONTRATS, 'c1')).toBeUndefined();
    expect((await lireTombstones()).map((t) => t.id)).toEqual(['c1']);
    expect((await journalComplet()).map((e) => e.action)).toEqual(['SUPPRESSION_GROUPEE', 'MAJ_PARAMETRES']);
    expect((await verifierJournal()).intact).toBe(true);
  });
});
