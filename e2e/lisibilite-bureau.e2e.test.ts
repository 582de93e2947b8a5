// What a newcomer sees in the real desktop window at three sizes (desktop 1200×800, tablet 820×1000,
// phone 390×844), light and dark, with the example records: no date, amount or reference is cut in the
// lists, the sorted column says how it is sorted, the phone calendar lies inside the screen and its last
// column answers a click, and a success message does not follow the user into the next form.
//
// Each size and theme leaves pictures of the screens in build/captures/lisibilite/ (not committed), so
// that the next trial can compare what changed.

import { mkdir, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { beforeAll, describe, expect, it } from 'vitest';

import { attendreTexte, cliquer, PIN, saisir } from './actions-fenetre';
import { bancBureau } from './banc-bureau';
import type { SessionFenetre } from './hote-bureau-pilote';

const captures = fileURLToPath(new URL('../build/captures/lisibilite/', import.meta.url));
const MODULES = ['module1', 'module2', 'module3', 'module4', 'module5'];

const TAILLES = [
  { nom: 'bureau', largeur: 1200, hauteur: 800 },
  { nom: 'tablette', largeur: 820, hauteur: 1000 },
  { nom: 'telephone', largeur: 390, hauteur: 844 },
] as const;

/** Cells of the listed module whose value must never be cut, and those of them that are. */
const CELLULES_COUPEES = `
  const cellules = [...document.querySelectorAll('[data-testid="liste-' + arguments[0] + '"] [data-nature]')]
    .filter((c) => ['date', 'montant', 'nombre', 'code'].includes(c.dataset.nature));
  const coupees = cellules.filter((c) => c.scrollWidth > c.clientWidth + 1).map((c) => c.dataset.nature + ' « ' + c.textContent + ' »');
  return { vues: cellules.length, coupees };`;

/** The sorted column's header: its text, and whether any of it is cut. */
const ENTETE_TRIEE = `
  const entete = document.querySelector('[data-testid="liste-' + arguments[0] + '"] th[aria-sort]');
  if (!entete) return null;
  const coupes = [entete, ...entete.querySelectorAll('*')].some((e) => e.scrollWidth > e.clientWidth + 1);
  return { texte: entete.textContent, coupe: coupes };`;

describe('lisibilité dans la fenêtre de bureau', () => {
  const banc = bancBureau('lisibilite');
  let s: SessionFenetre | null = null;

  beforeAll(async () => {
    await mkdir(captures, { recursive: true });
  });

  async function photographier(nom: string): Promise<void> {
    // Two frames, so that the picture shows the page as last drawn rather than the frame before.
    await s!.executerAsynchrone(`const fin = arguments[arguments.length - 1]; requestAnimationFrame(() => requestAnimationFrame(() => fin()));`);
    await writeFile(join(captures, `${nom}.png`), await s!.capture());
  }

  /** The window at this size, with the page's layout settled at the new width. */
  async function taille(largeur: number, hauteur: number): Promise<void> {
    await s!.redimensionner(largeur, hauteur);
    await s!.attendreQue(`window.innerWidth === ${largeur} && window.innerHeight === ${hauteur}`);
  }

  async function ouvrirModule(id: string, telephone: boolean): Promise<void> {
    if (telephone) {
      await cliquer(s!, 'bouton-menu-mobile');
      await cliquer(s!, `menu-${id}`);
    } else {
      await cliquer(s!, `nav-${id}`);
    }
    await s!.attendreQue(`document.querySelector('[data-testid="liste-${id}"] tbody tr:not(.velmor-espaceur)')`);
  }

  it('montre en entier dates, montants et références, le sens du tri, et un calendrier à portée de doigt', async () => {
    s = await banc.ouvrir();
    await taille(1200, 800);
    await s.attendreQue(`document.querySelector('[data-testid="ecran-initialisation"]')`);
    await saisir(s, 'champ-identifiant', 'Mireille');
    await saisir(s, 'champ-pin', PIN);
    await cliquer(s, 'bouton-creer-proprietaire');
    await s.attendreQue(`document.querySelector('[data-testid="tableau-de-bord"]')`);
    await cliquer(s, 'charger-exemples-accueil');
    await attendreTexte(s, 'kpi-total-fiches', '15');

    const defauts: string[] = [];
    for (const theme of ['clair', 'sombre'] as const) {
      if (theme === 'sombre') {
        await taille(1200, 800);
        await cliquer(s, 'bouton-theme');
        await s.attendreQue(`document.documentElement.dataset.theme === 'sombre'`);
      }
      for (const { nom, largeur, hauteur } of TAILLES) {
        await taille(largeur, hauteur);
        const telephone = largeur < 640;
        await cliquer(s, telephone ? 'btn-nav-plus' : 'nav-accueil');
        if (telephone) await cliquer(s, 'plus-accueil');
        await s.attendreQue(`document.querySelector('[data-testid="tableau-de-bord"]')`);
        await photographier(`${nom}-${theme}-accueil`);

        for (const id of MODULES) {
          await ouvrirModule(id, telephone);
          await photographier(`${nom}-${theme}-${id}`);
          const { vues, coupees } = await s.executer<{ vues: number; coupees: string[] }>(CELLULES_COUPEES, id);
          if (vues === 0) defauts.push(`${nom} ${theme} ${id} : aucune cellule de date, montant ou référence repérée`);
          for (const cellule of coupees) defauts.push(`${nom} ${theme} ${id} : ${cellule} coupée`);
          const entete = await s.executer<{ texte: string; coupe: boolean } | null>(ENTETE_TRIEE, id);
          if (entete && (entete.coupe || !/\[A-Z\]|\[Z-A\]|▲|▼/.test(entete.texte))) {
            defauts.push(`${nom} ${theme} ${id} : en-tête trié « ${entete.texte} » sans son sens visible`);
          }
        }

        // A new contract: the form, then its start date's calendar.
        await ouvrirModule('module1', telephone);
        await cliquer(s, 'ajouter-module1');
        await s.attendreQue(`document.querySelector('[data-testid="champ-date_debut"]')`);
        await photographier(`${nom}-${theme}-formulaire`);
        await cliquer(s, 'calendrier-date_debut');
        await s.attendreQue(`document.querySelector('[data-testid="calendrier-popover-date_debut"]')`);
        await photographier(`${nom}-${theme}-calendrier`);
        const calendrier = await s.executer<{ dedans: boolean; boite: string; derniereColonne: boolean }>(`
          const p = document.querySelector('[data-testid="calendrier-popover-date_debut"]').getBoundingClientRect();
          const jours = [...document.querySelectorAll('[data-testid="calendrier-popover-date_debut"] [role="gridcell"]')];
          const droite = Math.max(...jours.map((j) => j.getBoundingClientRect().right));
          const dernier = jours.find((j) => Math.abs(j.getBoundingClientRect().right - droite) < 1);
          const r = dernier.getBoundingClientRect();
          const touche = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
          return {
            dedans: p.left >= 0 && p.top >= 0 && p.right <= innerWidth && p.bottom <= innerHeight,
            boite: [p.left, p.top, p.right, p.bottom].map(Math.round).join(','),
            derniereColonne: dernier === touche || dernier.contains(touche),
          };`);
        if (!calendrier.dedans) defauts.push(`${nom} ${theme} : calendrier hors de l'écran (${calendrier.boite})`);
        if (!calendrier.derniereColonne) defauts.push(`${nom} ${theme} : dernière colonne du calendrier inaccessible`);
        await cliquer(s, 'btn-retour-vue-module');
        await s.attendreQue(`!document.querySelector('[data-testid="calendrier-popover-date_debut"]')`);
        if (await s.executer<boolean>(`return Boolean(document.querySelector('[data-testid="btn-retour-vue-module"]'));`)) {
          await cliquer(s, 'btn-retour-vue-module');
        }
      }
    }

    // A success message belongs to its save: it is gone when the next form opens.
    await taille(1200, 800);
    await ouvrirModule('module4', false);
    await cliquer(s, 'modifier-ligne-module4');
    await saisir(s, 'champ-nom_complet', 'Maison Éclat');
    await s.executer(`document.querySelector('[data-testid="bouton-enregistrer"]')?.click();`);
    await s.attendreQue(`document.querySelector('[data-testid="message-info-module"]')`);
    await cliquer(s, 'ajouter-module4');
    await s.attendreQue(`document.querySelector('[data-testid="champ-nom_complet"]')`);
    if (await s.executer<boolean>(`return Boolean(document.querySelector('[data-testid="message-info-module"]'));`)) {
      defauts.push('le message de succès reste au-dessus du formulaire suivant');
    }

    expect(defauts).toEqual([]);
  });
});
