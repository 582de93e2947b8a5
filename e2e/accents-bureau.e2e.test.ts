// Capital accents drawn whole in the real desktop window: a French user who types "Élodie" must see the
// accent in the field, not "Elodie". For each kind of place a text is shown in a box that could clip it
// (a one-line input, a drop-down, a side-bar entry, a bottom-bar label cut to two lines, a field label),
// the scenario draws "ÉÀÎÔ" and then "EAIO" in it and measures in the picture how far the accents rise
// above the capitals; the same texts drawn in a free-standing box of the same font give the height they
// must reach. Sizes 1366×768, 1920×1080 and a phone, light and dark.

import { describe, expect, it } from 'vitest';

import { cliquer, PIN, saisir } from './actions-fenetre';
import { bancBureau } from './banc-bureau';
import type { SessionFenetre } from './hote-bureau-pilote';
import { lirePng, rangeesEncrees } from './png';

const ACCENTUEES = 'ÉÀÎÔ';
const SIMPLES = 'EAIO';

/**
 * Puts `arguments[1]` in the element matched by `arguments[0]` (an input's value, a drop-down's chosen
 * option, or the text of any other element) and returns the box its text is drawn in, in CSS pixels.
 */
const PLACER_TEXTE = `
  const e = document.querySelector(arguments[0]);
  const texte = arguments[1];
  if (e instanceof HTMLInputElement) {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(e, texte);
  } else if (e instanceof HTMLSelectElement) {
    let option = e.querySelector('option[data-essai-accents]');
    if (!option) { option = document.createElement('option'); option.dataset.essaiAccents = '1'; e.append(option); }
    option.textContent = texte;
    e.value = option.value = texte;
  } else {
    e.textContent = texte;
  }
  const r = e.getBoundingClientRect();
  const s = getComputedStyle(e);
  const bord = (cote) => parseFloat(s['border' + cote + 'Width']) || 0;
  const marge = (cote) => parseFloat(s['padding' + cote]) || 0;
  return {
    x0: Math.ceil(r.left + bord('Left') + marge('Left')), x1: Math.floor(r.right - bord('Right') - marge('Right')),
    y0: Math.ceil(r.top + bord('Top')), y1: Math.floor(r.bottom - bord('Bottom')),
    police: s.font,
    couleur: s.color,
    fond: (() => { for (let n = e; n; n = n.parentElement) { const f = getComputedStyle(n).backgroundColor; if (f && f !== 'rgba(0, 0, 0, 0)' && f !== 'transparent') return f; } return '#fff'; })(),
  };`;

/** A free-standing box with the given font and colours, nothing around it to clip it. */
const TEMOIN = `
  let t = document.getElementById('temoin-accents');
  if (!t) {
    t = document.createElement('div');
    t.id = 'temoin-accents';
    t.style.cssText = 'position:fixed;left:0;top:0;z-index:99999;padding:24px;background:#fff;color:#000;line-height:3;white-space:nowrap';
    document.body.append(t);
  }
  t.style.font = arguments[0];
  t.style.lineHeight = '3';
  t.style.color = arguments[2];
  t.style.background = arguments[3];
  t.textContent = arguments[1];
  const r = t.getBoundingClientRect();
  return { x0: Math.ceil(r.left), x1: Math.floor(r.right), y0: Math.ceil(r.top), y1: Math.floor(r.bottom) };`;

describe('accents des capitales dans la fenêtre de bureau', () => {
  const banc = bancBureau('accents');
  let s: SessionFenetre | null = null;

  async function image() {
    await s!.executerAsynchrone(`const fin = arguments[arguments.length - 1]; requestAnimationFrame(() => requestAnimationFrame(() => fin()));`);
    return lirePng(await s!.capture());
  }

  /** How many pixel rows the accents of "ÉÀÎÔ" rise above "EAIO" in the element, and in a free box. */
  async function hausseAccents(selecteur: string): Promise<{ place: number; temoin: number }> {
    const hausse = async (placer: (texte: string) => Promise<{ x0: number; y0: number; x1: number; y1: number }>) => {
      const boiteA = await placer(ACCENTUEES);
      const accentuees = rangeesEncrees(await image(), boiteA);
      const boiteS = await placer(SIMPLES);
      const simples = rangeesEncrees(await image(), boiteS);
      return accentuees && simples ? simples.haut - accentuees.haut : 0;
    };
    let style = { police: '', couleur: '', fond: '' };
    const place = await hausse(async (texte) => {
      const boite = await s!.executer<{ x0: number; y0: number; x1: number; y1: number; police: string; couleur: string; fond: string }>(
        PLACER_TEXTE,
        selecteur,
        texte,
      );
      style = boite;
      return boite;
    });
    const temoin = await hausse((texte) => s!.executer(TEMOIN, style.police, texte, style.couleur, style.fond));
    await s!.executer(`document.getElementById('temoin-accents')?.remove();`);
    return { place, temoin };
  }

  async function taille(largeur: number, hauteur: number): Promise<void> {
    await s!.redimensionner(largeur, hauteur);
    await s!.attendreQue(`window.innerWidth === ${largeur} && window.innerHeight === ${hauteur}`);
  }

  it('dessine en entier les accents des capitales dans les champs, listes déroulantes et libellés', async () => {
    s = await banc.ouvrir();
    const defauts: string[] = [];
    const verifier = async (cas: string, selecteur: string) => {
      await s!.attendreQue(`document.querySelector(${JSON.stringify(selecteur)})`);
      // The window's picture may lag one drawing behind the page: a cut seen once is measured again, and
      // only a cut seen every time counts (a real cut is the same at every drawing).
      let { place, temoin } = await hausseAccents(selecteur);
      for (let essai = 0; essai < 3 && place < temoin - 1; essai++) ({ place, temoin } = await hausseAccents(selecteur));
      if (temoin < 2) defauts.push(`${cas} : la police ne montre pas d'accents au-dessus des capitales (${temoin} px)`);
      else if (place < temoin - 1) defauts.push(`${cas} : accents coupés (${place} px sur ${temoin})`);
    };

    await taille(1366, 768);
    await s.attendreQue(`document.querySelector('[data-testid="ecran-initialisation"]')`);
    await verifier('1366 premier démarrage, champ', '[data-testid="champ-identifiant"]');
    await verifier('1366 premier démarrage, liste déroulante', '[data-testid="champ-pays"]');
    await saisir(s, 'champ-identifiant', 'Élodie');
    await saisir(s, 'champ-pin', PIN);
    await cliquer(s, 'bouton-creer-proprietaire');
    await s.attendreQue(`document.querySelector('[data-testid="tableau-de-bord"]')`);
    await cliquer(s, 'charger-exemples-accueil');
    await s.attendreQue(`document.querySelector('[data-testid="kpi-total-fiches"]')?.textContent === '15'`);

    for (const theme of ['clair', 'sombre']) {
      await s.executer(`document.documentElement.dataset.theme = arguments[0];`, theme);
      for (const [largeur, hauteur] of [
        [1366, 768],
        [1920, 1080],
      ]) {
        await taille(largeur, hauteur);
        await cliquer(s, 'nav-module4');
        await cliquer(s, 'ajouter-module4');
        await verifier(`${largeur} ${theme} formulaire, champ`, '[data-testid="champ-nom_complet"]');
        await verifier(`${largeur} ${theme} formulaire, liste déroulante`, '[data-testid="champ-statut"]');
        await verifier(`${largeur} ${theme} formulaire, libellé`, '.velmor-champ .velmor-libelle');
        await cliquer(s, 'btn-retour-vue-module');
        if (
          await s.executer<boolean>(
            `return Boolean(document.querySelector('[data-testid="modal-protection"] button, [data-testid="btn-abandonner-formulaire"]'));`,
          )
        ) {
          await s.executer(`document.querySelector('[data-testid="btn-abandonner-formulaire"]')?.click();`);
        }
        await verifier(`${largeur} ${theme} barre latérale`, '[data-testid="nav-equipe"] .velmor-laterale-texte');
        await verifier(`${largeur} ${theme} en-tête de liste`, '[data-testid="liste-module4"] .velmor-entete-libelle');
      }
      await taille(390, 844);
      await verifier(`téléphone ${theme} barre du bas`, '[data-testid="bas-module1"] span');
      await verifier(`téléphone ${theme} indicateur`, '.velmor-indicateur-libelle');
      await taille(1366, 768);
      await s.executer(`location.reload();`);
      await s.attendreQue(`document.querySelector('[data-testid="ecran-connexion"], [data-testid="tableau-de-bord"]')`);
      if (await s.executer<boolean>(`return Boolean(document.querySelector('[data-testid="ecran-connexion"]'));`)) {
        await saisir(s, 'login-pin', PIN);
        await cliquer(s, 'bouton-deverrouiller');
        await s.attendreQue(`document.querySelector('[data-testid="tableau-de-bord"]')`);
      }
    }

    expect(defauts).toEqual([]);
  });
});
