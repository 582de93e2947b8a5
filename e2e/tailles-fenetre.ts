// Looking at a screen as its users see it: the window at the desktop, tablet and phone sizes, in the light
// and the dark theme, with what sticks out of the window or out of the box that holds it.

import type { SessionFenetre } from './hote-bureau-pilote';
import { cliquer } from './actions-fenetre';

export const TAILLES = [
  ['bureau', 1200, 800],
  ['tablette', 820, 900],
  ['telephone', 390, 844],
] as const;

export const THEMES = ['clair', 'sombre'] as const;

/** Two animation frames: what was laid out is painted. */
export function attendreDessin(s: SessionFenetre): Promise<unknown> {
  return s.executerAsynchrone(`const fin = arguments[arguments.length - 1]; requestAnimationFrame(() => requestAnimationFrame(() => fin()));`);
}

/** Switches the theme with the top bar's button, as the user does. */
export async function choisirTheme(s: SessionFenetre, theme: (typeof THEMES)[number]): Promise<void> {
  if ((await s.executer<string>(`return document.documentElement.dataset.theme;`)) === theme) return;
  await cliquer(s, 'bouton-theme');
  await s.attendreQue(`document.documentElement.dataset.theme === '${theme}'`);
}

export async function redimensionner(s: SessionFenetre, largeur: number, hauteur: number): Promise<void> {
  await s.redimensionner(largeur, hauteur);
  await s.attendreQue(`window.innerWidth === ${largeur}`);
  await attendreDessin(s);
}

/**
 * Elements under `selecteur` drawn outside the window, or outside their parent's box by more than 2.5 px
 * (a slider's margin). What a scrolling or clipping box holds is reached by scrolling it, not drawn
 * outside. `bas`: below the window's bottom edge counts too (a dialog, which the page does not scroll).
 */
export function debordements(s: SessionFenetre, selecteur: string, { bas = false } = {}): Promise<string[]> {
  return s.executer<string[]>(
    `const [selecteur, bas] = arguments;
     const racine = document.querySelector(selecteur);
     if (!racine) return ['absent : ' + selecteur];
     return [racine, ...racine.querySelectorAll('*')]
       .filter((e) => { const r = e.getBoundingClientRect(); if (r.width <= 1 || r.height <= 1) return false;
         for (let a = e.parentElement; a && a !== racine; a = a.parentElement) if (/auto|scroll|hidden/.test(getComputedStyle(a).overflowX)) return false;
         if (r.right > window.innerWidth + 0.5 || r.left < -0.5 || (bas && r.bottom > window.innerHeight + 0.5)) return true;
         const boite = e.parentElement.getBoundingClientRect();
         return e !== racine && (r.right > boite.right + 2.5 || r.left < boite.left - 2.5); })
       .map((e) => (e.dataset.testid || e.className || e.tagName) + ' « ' + e.textContent.slice(0, 30) + ' »');`,
    selecteur,
    bas,
  );
}
