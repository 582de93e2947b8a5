import { beforeEach, describe, expect, it } from 'vitest';
import type { StockageCleValeur } from '../../core/stockage/stockageNavigateur';
import { ID_LIGNE_ENTETE, miseEnPageParDefaut, stylerCellule } from './miseEnPage';
import {
  CLE_MISES_EN_PAGE,
  CLE_ORIENTATIONS,
  enregistrerMiseEnPage,
  lireMiseEnPage,
  lireOrientation,
  lireOrientations,
  memoriserOrientation,
  reinitialiserMiseEnPage,
  retablirOrientations,
} from './stockagePreferences';

const DEFAUTS = { fiche: 'portrait', liste: 'landscape', vierge: 'landscape', contrat: 'portrait', derniere: 'portrait' };

/** A store that refuses everything, as a web view with storage disabled does. */
const stockageRefuse: StockageCleValeur = {
  getItem: () => {
    throw new Error('SecurityError');
  },
  setItem: () => {
    throw new Error('QuotaExceededError');
  },
  removeItem: () => {
    throw new Error('SecurityError');
  },
};

beforeEach(() => localStorage.clear());

describe('orientation preferences', () => {
  it.each<[string, string | null, object]>([
    ['nothing stored', null, DEFAUTS],
    ['unreadable JSON', '{fiche:', DEFAUTS],
    ['JSON that is not an object', '"landscape"', DEFAUTS],
    ['an invalid value kept at its default, a valid one taken', '{"fiche":"paysage","liste":"portrait"}', { ...DEFAUTS, liste: 'portrait' }],
    [
      'every field stored',
      '{"fiche":"landscape","liste":"portrait","vierge":"portrait","contrat":"landscape","derniere":"landscape"}',
      {
        fiche: 'landscape',
        liste: 'portrait',
        vierge: 'portrait',
        contrat: 'landscape',
        derniere: 'landscape',
      },
    ],
  ])('reads %s', (_cas, stocke, attendu) => {
    if (stocke !== null) localStorage.setItem(CLE_ORIENTATIONS, stocke);
    expect(lireOrientations()).toEqual(attendu);
  });

  it('stores one kind and the last choice, and keeps the other kinds', () => {
    memoriserOrientation('fiche', 'landscape');
    const preferences = memoriserOrientation('vierge', 'portrait');
    expect(preferences).toEqual({ ...DEFAUTS, fiche: 'landscape', vierge: 'portrait', derniere: 'portrait' });
    expect(JSON.parse(localStorage.getItem(CLE_ORIENTATIONS) ?? '')).toEqual(preferences);
    expect(lireOrientation('fiche')).toBe('landscape');
  });

  it('removes the key on reset and reads the recommended values again', () => {
    memoriserOrientation('liste', 'portrait');
    expect(retablirOrientations()).toEqual(DEFAUTS);
    expect(localStorage.getItem(CLE_ORIENTATIONS)).toBeNull();
    expect(lireOrientation('liste')).toBe('landscape');
  });

  it('goes on with defaults and the chosen value when the store refuses access', () => {
    expect(lireOrientations(stockageRefuse)).toEqual(DEFAUTS);
    expect(memoriserOrientation('liste', 'portrait', stockageRefuse).liste).toBe('portrait');
    expect(retablirOrientations(stockageRefuse)).toEqual(DEFAUTS);
    expect(lireOrientations(null)).toEqual(DEFAUTS);
  });
});

describe('table layouts', () => {
  it('normalises what it reads, per module', () => {
    localStorage.setItem(
      CLE_MISES_EN_PAGE,
      JSON.stringify({ module1: { densiteGlobale: 'large', colonnes: { montant: { h: 'middle', v: 'top' } }, cellules: {} }, module2: 'rien' }),
    );
    expect(lireMiseEnPage('module1')).toEqual({ densiteGlobale: 'normal', colonnes: { montant: { v: 'top' } }, cellules: {} });
    expect(lireMiseEnPage('module2')).toEqual(miseEnPageParDefaut());
    expect(lireMiseEnPage('module3')).toEqual(miseEnPageParDefaut());
  });

  it.each([
    ['unreadable JSON', '{module1'],
    ['an array', '[1]'],
    ['a text', '"module1"'],
  ])('gives the default layout for %s', (_cas, stocke) => {
    localStorage.setItem(CLE_MISES_EN_PAGE, stocke);
    expect(lireMiseEnPage('module1')).toEqual(miseEnPageParDefaut());
  });

  it("replaces one module's entry and keeps the others", () => {
    const module1 = stylerCellule(miseEnPageParDefaut(), ID_LIGNE_ENTETE, 'nom_client', { pad: 'compact' });
    enregistrerMiseEnPage('module1', module1);
    const module2 = enregistrerMiseEnPage('module2', { ...miseEnPageParDefaut(), densiteGlobale: 'confort', colonnes: { a: { h: 'droite' } } } as never);
    expect(module2).toEqual({ densiteGlobale: 'confort', colonnes: {}, cellules: {} });
    expect(JSON.parse(localStorage.getItem(CLE_MISES_EN_PAGE) ?? '')).toEqual({ module1, module2 });
  });

  it('stores the default layout on reset rather than removing the entry', () => {
    enregistrerMiseEnPage('module1', { ...miseEnPageParDefaut(), densiteGlobale: 'compact' });
    expect(reinitialiserMiseEnPage('module1')).toEqual(miseEnPageParDefaut());
    expect(JSON.parse(localStorage.getItem(CLE_MISES_EN_PAGE) ?? '')).toEqual({ module1: miseEnPageParDefaut() });
  });

  it('returns the normalised layout when the store refuses the write', () => {
    const choisie = { ...miseEnPageParDefaut(), densiteGlobale: 'compact' as const };
    expect(enregistrerMiseEnPage('module1', choisie, stockageRefuse)).toEqual(choisie);
    expect(lireMiseEnPage('module1', stockageRefuse)).toEqual(miseEnPageParDefaut());
  });
});
