import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { oublierMagasinsDeModule } from '../../ui/magasin/magasins.test-utils';
import { lireEtatAuto } from './etat';
import { creerPlanificateur, INTERVALLE_HORAIRE_MS, type MotifSauvegarde } from './planificateur';
import type { ResultatSauvegardeAuto } from './sauvegardeAuto';

const DEBUT = Date.UTC(2026, 10, 20, 8, 0, 0);
const REUSSIE: ResultatSauvegardeAuto = {
  etat: 'reussie',
  fichier: 'VELMOR-auto-2026-11-20_09-00-00.json',
  chemin: '/srv/VELMOR-auto-2026-11-20_09-00-00.json',
};

/** Holds a backup open until the test lets it go. */
function retenue() {
  let liberer!: (resultat: ResultatSauvegardeAuto) => void;
  const promesse = new Promise<ResultatSauvegardeAuto>((resolve) => (liberer = resolve));
  return { promesse, liberer };
}

function monter(resultat: ResultatSauvegardeAuto = REUSSIE) {
  const horloge = { maintenant: DEBUT };
  const executer = vi.fn(async (_instant: Date) => resultat);
  const planificateur = creerPlanificateur({ executer, maintenant: () => horloge.maintenant });
  return { horloge, executer, planificateur };
}

beforeEach(() => {
  localStorage.clear();
});

afterEach(() => vi.restoreAllMocks());

describe('when an automatic backup runs', () => {
  it.each<[MotifSauvegarde, boolean]>([
    ['verrouillage', false],
    ['fermeture', false],
    ['horaire', false],
    ['activation', true],
    ['manuelle', true],
  ])('%s without any change since the last backup: runs %s', async (motif, attendu) => {
    const { executer, planificateur } = monter();
    await planificateur.demander(motif);
    expect(executer.mock.calls.length > 0).toBe(attendu);
  });

  it('a lock after a change runs once; a second lock with no change between runs nothing', async () => {
    const { executer, planificateur, horloge } = monter();
    planificateur.noterChangement();
    horloge.maintenant += 5_000;
    expect(await planificateur.demander('verrouillage')).toEqual(REUSSIE);
    expect(executer).toHaveBeenCalledWith(new Date(DEBUT + 5_000));
    expect(await planificateur.demander('verrouillage')).toBeNull();
    expect(await planificateur.demander('fermeture')).toBeNull();
    expect(executer).toHaveBeenCalledTimes(1);
  });

  it('the hourly check makes at most one backup an hour, counted to the millisecond from the last one', async () => {
    const { executer, planificateur, horloge } = monter();
    planificateur.noterChangement();
    await planificateur.demander('horaire'); // none yet: due at once
    planificateur.noterChangement();
    horloge.maintenant = DEBUT + INTERVALLE_HORAIRE_MS - 1;
    expect(await planificateur.demander('horaire')).toBeNull();
    horloge.maintenant = DEBUT + INTERVALLE_HORAIRE_MS;
    expect(await planificateur.demander('horaire')).toEqual(REUSSIE);
    expect(executer.mock.calls.map(([instant]) => instant.getTime() - DEBUT)).toEqual([0, INTERVALLE_HORAIRE_MS]);
  });

  it('a lock does not wait for the hour', async () => {
    const { executer, planificateur, horloge } = monter();
    planificateur.noterChangement();
    await planificateur.demander('horaire');
    planificateur.noterChangement();
    horloge.maintenant += 60_000;
    await planificateur.demander('verrouillage');
    expect(executer).toHaveBeenCalledTimes(2);
  });

  it('the hour counts from the last backup written before a restart', async () => {
    const premier = monter();
    premier.planificateur.noterChangement();
    await premier.planificateur.demander('manuelle');
    oublierMagasinsDeModule();
    const apres = monter();
    apres.planificateur.noterChangement();
    apres.horloge.maintenant = DEBUT + 10 * 60_000;
    expect(await apres.planificateur.demander('horaire')).toBeNull();
    apres.horloge.maintenant = DEBUT + INTERVALLE_HORAIRE_MS;
    expect(await apres.planificateur.demander('horaire')).toEqual(REUSSIE);
  });
});

describe('one backup at a time', () => {
  it('a lock asked during the closing backup waits for it, then finds nothing left to save', async () => {
    const { executer, planificateur } = monter();
    const enCours = retenue();
    executer.mockReturnValueOnce(enCours.promesse);
    planificateur.noterChangement();
    const fermeture = planificateur.demander('fermeture');
    const verrou = planificateur.demander('verrouillage');
    await Promise.resolve();
    expect(executer).toHaveBeenCalledTimes(1);
    enCours.liberer(REUSSIE);
    expect(await fermeture).toEqual(REUSSIE);
    expect(await verrou).toBeNull();
    expect(executer).toHaveBeenCalledTimes(1);
  });

  it('a change committed while a backup is written is saved by the next one, even after a restart', async () => {
    const { executer, planificateur } = monter();
    const enCours = retenue();
    executer.mockReturnValueOnce(enCours.promesse);
    planificateur.noterChangement();
    const premiere = planificateur.demander('verrouillage');
    await Promise.resolve();
    planificateur.noterChangement();
    enCours.liberer(REUSSIE);
    await premiere;

    const apresRedemarrage = monter();
    expect(await apresRedemarrage.planificateur.demander('fermeture')).toEqual(REUSSIE);
    expect(await apresRedemarrage.planificateur.demander('fermeture')).toBeNull();
  });

  it('an engine that throws is recorded as a failure and the queue goes on', async () => {
    const { executer, planificateur } = monter();
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    executer.mockRejectedValueOnce(new Error('panne'));
    planificateur.noterChangement();
    expect(await planificateur.demander('verrouillage')).toEqual({ etat: 'echec', raison: 'erreur inattendue' });
    expect(await planificateur.demander('verrouillage')).toEqual(REUSSIE);
  });
});

describe('what is remembered', () => {
  it('a failure stays until a later backup succeeds, and is read again after a restart', async () => {
    const { executer, planificateur, horloge } = monter();
    executer.mockResolvedValueOnce({ etat: 'echec', raison: 'Écriture fichier impossible : espace disque insuffisant' });
    planificateur.noterChangement();
    await planificateur.demander('verrouillage');
    oublierMagasinsDeModule();
    expect(lireEtatAuto()).toEqual({
      derniere: null,
      echec: { instant: '2026-11-20T08:00:00.000Z', raison: 'Écriture fichier impossible : espace disque insuffisant' },
    });

    horloge.maintenant += 30_000;
    // Still waiting: the failed backup saved nothing.
    await planificateur.demander('verrouillage');
    expect(lireEtatAuto()).toEqual({ derniere: { instant: '2026-11-20T08:00:30.000Z', fichier: REUSSIE.fichier, chemin: REUSSIE.chemin }, echec: null });
  });

  it('backups turned off change nothing that was remembered', async () => {
    const { planificateur } = monter({ etat: 'inactive' });
    planificateur.noterChangement();
    expect(await planificateur.demander('verrouillage')).toEqual({ etat: 'inactive' });
    expect(lireEtatAuto()).toEqual({ derniere: null, echec: null });
  });
});
