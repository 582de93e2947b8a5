import { describe, expect, it } from 'vitest';
import type { StockageCleValeur } from '../../core/stockage/stockageNavigateur';
import { appliquerAffichageFormulaire, lireAffichageFormulaire } from './affichageFormulaire';
import { clavierEcranOuvert, estTelephoneCompact, type MesuresFenetre } from './disposition';
import { appliquerTheme, lireTheme } from './theme';

function stockageMemoire(initial: Record<string, string> = {}): StockageCleValeur & { valeurs: Map<string, string> } {
  const valeurs = new Map(Object.entries(initial));
  return {
    valeurs,
    getItem: (cle) => valeurs.get(cle) ?? null,
    setItem: (cle, valeur) => void valeurs.set(cle, valeur),
    removeItem: (cle) => void valeurs.delete(cle),
  };
}

const stockageEnPanne: StockageCleValeur = {
  getItem: () => {
    throw new DOMException('refusé', 'SecurityError');
  },
  setItem: () => {
    throw new DOMException('plein', 'QuotaExceededError');
  },
  removeItem: () => {
    throw new DOMException('refusé', 'SecurityError');
  },
};

describe('themes', () => {
  it.each([
    ['nothing stored', {}, 'clair'],
    ["the account's own value first", { 'velmor-theme': 'sombre', 'velmor-theme-a': 'clair' }, 'clair'],
    ['the machine value when the account has none', { 'velmor-theme': 'sombre' }, 'sombre'],
    ['an invalid account value falls back to the machine value', { 'velmor-theme': 'sombre', 'velmor-theme-a': 'bleu' }, 'sombre'],
    ['an invalid machine value reads as light', { 'velmor-theme': 'noir' }, 'clair'],
  ])('reads %s', (_cas, valeurs, attendu) => {
    expect(lireTheme('a', stockageMemoire(valeurs))).toBe(attendu);
  });

  it('remembers per account: switching as one account and unlocking as another shows the second one', () => {
    const stockage = stockageMemoire();
    const racine = document.createElement('html');
    appliquerTheme('sombre', 'a', stockage, racine);
    expect(racine.getAttribute('data-theme')).toBe('sombre');
    expect(Object.fromEntries(stockage.valeurs)).toEqual({ 'velmor-theme': 'sombre', 'velmor-theme-a': 'sombre' });
    appliquerTheme('clair', 'b', stockage, racine);
    expect(lireTheme('a', stockage)).toBe('sombre');
    expect(lireTheme('b', stockage)).toBe('clair');
    expect(lireTheme(null, stockage)).toBe('clair');
  });

  it('works on with a storage that throws', () => {
    const racine = document.createElement('html');
    expect(lireTheme('a', stockageEnPanne)).toBe('clair');
    appliquerTheme('sombre', 'a', stockageEnPanne, racine);
    expect(racine.getAttribute('data-theme')).toBe('sombre');
  });
});

describe('form display preferences', () => {
  const json = (h: unknown, e: unknown, perso?: boolean) =>
    JSON.stringify({ hauteurChampPx: h, espacementLibellePx: e, personnaliseParUtilisateur: perso, versionSchema: 2 });

  it.each([
    ['nothing stored, desktop', false, {}, [44, 8]],
    ['nothing stored, phone', true, {}, [40, 2]],
    ['60 and 1 are clamped', false, { 'velmor-form-affichage-a': json(60, 1) }, [56, 2]],
    ['zero or missing values take the defaults', false, { 'velmor-form-affichage-a': json(0, undefined) }, [44, 8]],
    ["the layout's key when the account has none", false, { 'velmor-form-affichage': json(50, 10) }, [50, 10]],
    ['unparsable account JSON is absent', false, { 'velmor-form-affichage-a': '{', 'velmor-form-affichage': json(48, 4) }, [48, 4]],
    ['the phone keys are separate', true, { 'velmor-form-affichage-a': json(50, 10), 'velmor-form-affichage-android-a': json(42, 3) }, [42, 3]],
    ['a chosen 44 / 8 stays on a phone', true, { 'velmor-form-affichage-android-a': json(44, 8, true) }, [44, 8]],
  ])('%s', (_cas, compact, valeurs, [h, e]) => {
    expect(lireAffichageFormulaire('a', compact, stockageMemoire(valeurs))).toEqual({ hauteurChampPx: h, espacementLibellePx: e });
  });

  it('turns a carried-over 44 / 8 into the phone defaults and writes them back under both keys', () => {
    const stockage = stockageMemoire({ 'velmor-form-affichage-android': json(44, 8, false) });
    expect(lireAffichageFormulaire('a', true, stockage)).toEqual({ hauteurChampPx: 40, espacementLibellePx: 2 });
    const attendu = { hauteurChampPx: 40, espacementLibellePx: 2, personnaliseParUtilisateur: false, versionSchema: 2 };
    expect(JSON.parse(stockage.valeurs.get('velmor-form-affichage-android')!)).toEqual(attendu);
    expect(JSON.parse(stockage.valeurs.get('velmor-form-affichage-android-a')!)).toEqual(attendu);
  });

  it('applies as style variables and stores under the layout key and the account key, keeping the stored flag', () => {
    const stockage = stockageMemoire({ 'velmor-form-affichage-a': json(50, 6, true) });
    const racine = document.createElement('div');
    appliquerAffichageFormulaire({ hauteurChampPx: 70, espacementLibellePx: 9.4 }, 'a', { compact: false, stockage, racine });
    expect(racine.style.getPropertyValue('--velmor-field-height')).toBe('56px');
    expect(racine.style.getPropertyValue('--velmor-label-gap')).toBe('9px');
    const attendu = { hauteurChampPx: 56, espacementLibellePx: 9, personnaliseParUtilisateur: true, versionSchema: 2 };
    expect(JSON.parse(stockage.valeurs.get('velmor-form-affichage')!)).toEqual(attendu);
    expect(JSON.parse(stockage.valeurs.get('velmor-form-affichage-a')!)).toEqual(attendu);
  });

  it('gives the defaults with a storage that throws', () => {
    expect(lireAffichageFormulaire('a', false, stockageEnPanne)).toEqual({ hauteurChampPx: 44, espacementLibellePx: 8 });
    const racine = document.createElement('div');
    appliquerAffichageFormulaire({ hauteurChampPx: 48, espacementLibellePx: 4 }, 'a', { compact: false, stockage: stockageEnPanne, racine });
    expect(racine.style.getPropertyValue('--velmor-field-height')).toBe('48px');
  });
});

describe('layout detection', () => {
  const fenetre = (largeur: number, hauteur: number, pointeurGrossier = false, hauteurVisible?: number): MesuresFenetre => ({
    largeur,
    hauteur,
    pointeurGrossier,
    hauteurVisible,
  });

  it.each([
    [fenetre(639, 900), true],
    [fenetre(640, 900), false],
    [fenetre(900, 500, true), true],
    [fenetre(920, 500, true), true],
    [fenetre(921, 500, true), false],
    [fenetre(900, 501, true), false],
    [fenetre(900, 400, false), false],
  ])('compact for %j: %s', (mesures, attendu) => {
    expect(estTelephoneCompact(mesures)).toBe(attendu);
  });

  it('takes the keyboard as open below 640 px only, by viewport height or focused field', () => {
    const champ = (balise: string, type?: string) => {
      const element = document.createElement(balise);
      if (type) element.setAttribute('type', type);
      return element;
    };
    expect(clavierEcranOuvert(fenetre(400, 800, true, 600), null)).toBe(true); // 75 % visible
    expect(clavierEcranOuvert(fenetre(400, 800, true, 640), null)).toBe(false); // 80 % visible
    expect(clavierEcranOuvert(fenetre(400, 800, true, 800), champ('input'))).toBe(true);
    expect(clavierEcranOuvert(fenetre(400, 800, true, 800), champ('input', 'tel'))).toBe(true);
    expect(clavierEcranOuvert(fenetre(400, 800, true, 800), champ('textarea'))).toBe(true);
    expect(clavierEcranOuvert(fenetre(400, 800, true, 800), champ('select'))).toBe(true);
    expect(clavierEcranOuvert(fenetre(400, 800, true, 800), champ('input', 'checkbox'))).toBe(false);
    expect(clavierEcranOuvert(fenetre(400, 800, true, 800), champ('input', 'range'))).toBe(false);
    expect(clavierEcranOuvert(fenetre(400, 800, true, 800), champ('input', 'file'))).toBe(false);
    expect(clavierEcranOuvert(fenetre(400, 800, true, 800), champ('button'))).toBe(false);
    expect(clavierEcranOuvert(fenetre(640, 800, true, 300), champ('input'))).toBe(false);
  });
});
