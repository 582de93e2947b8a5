import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { compteLu, type Compte } from '../identification/compte';
import { deciderDemarrage } from './decision';
import { controlerSaisieDeverrouillage } from './deverrouillage';
import { RAISON_ARRIERE_PLAN, RAISON_DEMARRAGE, RAISON_INACTIVITE } from './messages';
import { LIMITE_SESSION_MAITRE_MS, surveillerSession } from './surveillance';

const compte = (id: string, identifiant: string, actif = true): Compte => compteLu({ id, identifiant, nom_complet: identifiant, role: 'proprietaire', actif });

describe('deciderDemarrage', () => {
  const owner = compte('a', 'Mireille');
  const revoque = compte('b', 'jean', false);

  it.each([
    ['no account', [], null, { etat: 'initialisation' }],
    ['a session key of an active account (reload)', [owner, revoque], 'a', { etat: 'deverrouille', compte: owner }],
    ['no session key (new start)', [revoque, owner], null, { etat: 'verrouille', compte: revoque, raison: RAISON_DEMARRAGE }],
    ['a session key of a revoked account', [owner, revoque], 'b', { etat: 'verrouille', compte: owner, raison: RAISON_DEMARRAGE }],
    ['a session key of a missing account', [owner], 'zzz', { etat: 'verrouille', compte: owner, raison: RAISON_DEMARRAGE }],
  ])('%s', (_cas, comptes, cle, attendu) => {
    expect(deciderDemarrage(comptes, cle)).toEqual(attendu);
  });
});

describe('controlerSaisieDeverrouillage', () => {
  const comptes = [compte('a', 'Mireille'), compte('b', 'jean', false)];
  it.each([
    ['   ', '123456', 'Sélectionnez ou saisissez votre identifiant.'],
    ['mireille', '12345', 'Saisissez votre code PIN personnel à 6 chiffres.'],
    ['inconnu', '123456', 'Identifiant introuvable sur cet appareil.'],
    ['JEAN', '123456', 'Ce compte a été révoqué par le Propriétaire.'],
  ])('"%s" with "%s" is refused', (identifiant, pin, erreur) => {
    expect(controlerSaisieDeverrouillage(comptes, identifiant, pin)).toEqual({ erreur });
  });

  it('finds an account typed in another case', () => {
    expect(controlerSaisieDeverrouillage(comptes, ' MIREILLE ', '000000')).toEqual({ compte: comptes[0] });
  });
});

describe('surveillerSession', () => {
  const QUINZE_S = 15_000;
  let verrous: string[];
  let arreter: () => void;
  let visibilite: DocumentVisibilityState;

  function cacher(cache: boolean) {
    visibilite = cache ? 'hidden' : 'visible';
    document.dispatchEvent(new Event('visibilitychange'));
  }

  beforeEach(() => {
    vi.useFakeTimers({ now: new Date('2026-11-20T08:00:00.000Z') });
    visibilite = 'visible';
    vi.spyOn(document, 'visibilityState', 'get').mockImplementation(() => visibilite);
    verrous = [];
    arreter = surveillerSession({
      limiteMs: LIMITE_SESSION_MAITRE_MS,
      messageInactivite: RAISON_INACTIVITE,
      messageArrierePlan: RAISON_ARRIERE_PLAN,
      surExpiration: (raison) => verrous.push(raison),
    });
  });

  afterEach(() => {
    arreter();
    vi.useRealTimers();
    vi.restoreAllMocks();
  });

  it('locks at the first check at or after 15 minutes without a press', () => {
    vi.advanceTimersByTime(LIMITE_SESSION_MAITRE_MS - 1);
    expect(verrous).toEqual([]);
    vi.advanceTimersByTime(1); // 900 000 ms exactly is a check instant
    expect(verrous).toEqual([RAISON_INACTIVITE]);
    vi.advanceTimersByTime(LIMITE_SESSION_MAITRE_MS * 2);
    expect(verrous).toHaveLength(1);
  });

  it('counts key and pointer presses, not pointer movement or the wheel', () => {
    vi.advanceTimersByTime(10 * 60_000);
    window.dispatchEvent(new KeyboardEvent('keydown', { key: 'a' }));
    vi.advanceTimersByTime(10 * 60_000);
    document.body.dispatchEvent(new PointerEvent('pointerdown', { bubbles: true }));
    // Movement and scrolling, minute after minute, after the last press.
    const bouger = (minutes: number) => {
      for (let minute = 0; minute < minutes; minute++) {
        window.dispatchEvent(new PointerEvent('pointermove'));
        window.dispatchEvent(new WheelEvent('wheel'));
        vi.advanceTimersByTime(60_000);
      }
    };
    bouger(14);
    expect(verrous).toEqual([]);
    bouger(6);
    expect(verrous).toEqual([RAISON_INACTIVITE]);
  });

  it('locks when the window shows again after at least 15 minutes hidden, not before', () => {
    vi.advanceTimersByTime(QUINZE_S);
    cacher(true);
    vi.setSystemTime(Date.now() + LIMITE_SESSION_MAITRE_MS - 1); // time passes, timers held back (sleeping)
    cacher(false);
    expect(verrous).toEqual([]);
    cacher(true);
    vi.setSystemTime(Date.now() + LIMITE_SESSION_MAITRE_MS);
    cacher(false);
    expect(verrous).toEqual([RAISON_ARRIERE_PLAN]);
  });

  it('lets whichever rule reaches 15 minutes first lock, once', () => {
    window.dispatchEvent(new KeyboardEvent('keydown'));
    vi.advanceTimersByTime(60_000);
    cacher(true);
    vi.advanceTimersByTime(LIMITE_SESSION_MAITRE_MS); // the inactivity check fires while hidden
    expect(verrous).toEqual([RAISON_INACTIVITE]);
    cacher(false);
    expect(verrous).toEqual([RAISON_INACTIVITE]);
  });

  it('does nothing once stopped', () => {
    arreter();
    vi.advanceTimersByTime(LIMITE_SESSION_MAITRE_MS * 2);
    cacher(true);
    vi.setSystemTime(Date.now() + LIMITE_SESSION_MAITRE_MS);
    cacher(false);
    expect(verrous).toEqual([]);
  });
});
