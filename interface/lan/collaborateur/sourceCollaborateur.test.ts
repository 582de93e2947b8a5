import { beforeEach, describe, expect, it } from 'vitest';
import { fileConflits } from '../../sync';
import { creerClientCollaborateur } from './clientCollaborateur';
import { serveurFactice, type RouteFactice } from './serveurFactice.test-utils';
import { ficheAEnvoyer, sourceCollaborateur } from './sourceCollaborateur';

const CONTRATS = 'contrats_social_media';
const MUTATE = 'POST /api/wifi/mutate';
const COMPTE = { id: 'c-1', identifiant: 'awa', nom_complet: 'Awa Diallo', role: 'gestionnaire' };
const TABLES = { [CONTRATS]: [{ id: 'a', version_enregistrement: 2 }, { id: 'f', est_formation: true }, { id: 'b' }] };

function source(mutate: RouteFactice) {
  const serveur = serveurFactice({
    'GET /api/wifi/snapshot': { corps: { ok: true, compte: COMPTE, tables: TABLES } },
    [MUTATE]: mutate,
  });
  const contenu: Record<string, string> = {};
  const client = creerClientCollaborateur({
    fetch: serveur.f,
    stockage: { getItem: (cle) => contenu[cle] ?? null, setItem: (cle, v) => void (contenu[cle] = v), removeItem: (cle) => void delete contenu[cle] },
  });
  client.connexionReussie('jeton-1', COMPTE);
  return { client, serveur, source: sourceCollaborateur(client) };
}

beforeEach(() => {
  sessionStorage.clear();
  fileConflits.vider();
});

describe('sourceCollaborateur', () => {
  it("reads the server's tables without training records, and tells when they change", async () => {
    const { client, source: s } = source({ corps: { ok: true } });
    let changements = 0;
    s.surChangement!(() => changements++);
    await client.rafraichirSnapshot();
    expect((await s.lireFiches(CONTRATS)).map((f) => f.id)).toEqual(['a', 'b']);
    expect(await s.lireFiches('table_inconnue')).toEqual([]);
    expect(changements).toBe(1);
  });

  it('gives a new record an id before sending it, and passes the version it started from', async () => {
    const { serveur, source: s } = source({ corps: { ok: true } });
    await s.sauvegarderFiche(CONTRATS, { nom_client: 'Nouveau' });
    await s.sauvegarderFiche(CONTRATS, { id: 'a', nom_client: 'Alpha' }, 2);
    const [creation, modification] = serveur.vers(MUTATE).map((r) => r.corps);
    expect((creation.record as { id: string }).id).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-4/);
    expect(creation.base_version).toBeUndefined();
    expect(modification).toMatchObject({ type: 'upsert', record: { id: 'a', nom_client: 'Alpha' }, base_version: 2 });
  });

  it('lays an edit over the held record, keeping what the form does not show, under a new operation', async () => {
    const { client, serveur, source: s } = source({ corps: { ok: true } });
    await client.rafraichirSnapshot();
    await s.sauvegarderFiche(CONTRATS, { id: 'a', nom_client: 'Alpha' }, 2);
    const tenue = { ...TABLES[CONTRATS][0], est_exemple: true, champ_futur: 'gardé', op_uuid: 'op-du-serveur' };
    expect(ficheAEnvoyer([tenue], { id: 'a', nom_client: 'Alpha' })).toEqual({
      id: 'a',
      version_enregistrement: 2,
      est_exemple: true,
      champ_futur: 'gardé',
      nom_client: 'Alpha',
    });
    expect(serveur.vers(MUTATE)[0].corps.op_uuid).not.toBe('op-du-serveur');
  });

  it('passes a conflict through to the form', async () => {
    const { source: s } = source({ statut: 409, corps: { ok: false, conflit: true, current: { id: 'a', version_enregistrement: 4 } } });
    expect(await s.sauvegarderFiche(CONTRATS, { id: 'a' }, 2)).toMatchObject({ ok: false, conflit: true });
  });

  it('deletes one id at a time and stops at the first refusal', async () => {
    const refus = { statut: 403, corps: { ok: false, erreur: 'Rôle Opérateur : suppression réservée au Gestionnaire ou au Propriétaire.' } };
    const { serveur, source: s } = source((corps) => (corps.id === 'b' ? refus : { corps: { ok: true } }));
    const resultat = await s.supprimerFiches(CONTRATS, ['a', 'b', 'c']);
    expect(resultat).toEqual({ ok: false, message: 'Rôle Opérateur : suppression réservée au Gestionnaire ou au Propriétaire.' });
    expect(serveur.vers(MUTATE).map((r) => [r.corps.type, r.corps.id])).toEqual([
      ['delete', 'a'],
      ['delete', 'b'],
    ]);
  });
});
