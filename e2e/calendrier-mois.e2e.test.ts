// The post calendar's month in the real desktop window (build/velmor-studio-cm under a private X server,
// driven through WebKitWebDriver): with the examples loaded, November 2026 shows the example posts on
// their days; one is moved with the keyboard (its day's panel, "Déplacer au…", the date field) and the
// list then shows its new date. The month and the week are captured at desktop, tablet and phone widths,
// light and dark, and nothing of the calendar may stick out of the window. Pictures go to
// build/captures/calendrier/ (not committed).

import { mkdir, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';

import { attendreTexte, cliquer, creerProprietaire, saisir } from './actions-fenetre';
import { bancBureau } from './banc-bureau';
import { TOUCHES, type SessionFenetre } from './hote-bureau-pilote';

const captures = fileURLToPath(new URL('../build/captures/calendrier/', import.meta.url));
const DEPLACE = 'ex-module2-2';

/** The ids of the posts drawn in a day of the calendar. */
const postsDu = (s: SessionFenetre, date: string) =>
  s.executer<string[]>(
    `return [...(document.querySelector('[data-testid="jour-calendrier-' + arguments[0] + '"]')?.querySelectorAll('[data-testid^="post-calendrier-"]') ?? [])]
       .map((e) => e.dataset.testid.slice('post-calendrier-'.length));`,
    date,
  );

/** Brings the month view to November 2026 from whatever month the window's clock opens it on. */
async function allerEnNovembre2026(s: SessionFenetre): Promise<void> {
  const ecart = await s.executer<number>(`const d = new Date(); return (2026 - d.getFullYear()) * 12 + (10 - d.getMonth());`);
  const bouton = ecart < 0 ? 'Mois précédent' : 'Mois suivant';
  for (let n = 0; n < Math.abs(ecart); n++) await s.executer(`document.querySelector('[aria-label="${bouton}"]').click();`);
  await attendreTexte(s, 'titre-calendrier', 'novembre 2026');
}

const image = (s: SessionFenetre) =>
  s.executerAsynchrone(`const fin = arguments[arguments.length - 1]; requestAnimationFrame(() => requestAnimationFrame(() => fin()));`);

describe('calendrier des publications dans la fenêtre de bureau', () => {
  const banc = bancBureau('calendrier');

  it('montre les exemples de novembre 2026 à leur jour, déplace une publication au clavier, et la liste suit', async () => {
    const s = await banc.ouvrir();
    await s.redimensionner(1200, 800);
    await creerProprietaire(s);
    await cliquer(s, 'charger-exemples-accueil');
    await attendreTexte(s, 'kpi-total-fiches', '15');
    await cliquer(s, 'nav-module2');
    await s.attendreQue(`document.querySelector('[data-testid="liste-module2"]')`);

    await cliquer(s, 'vue-calendrier-mois');
    // The month opens on today's, today marked.
    const aujourdhui = await s.executer<string>(
      `const d = new Date(); return [d.getDate(), d.getMonth() + 1].map((n) => String(n).padStart(2, '0')).join('/') + '/' + d.getFullYear();`,
    );
    expect(await s.executer<string | null>(`return document.querySelector('[aria-current="date"]')?.dataset.testid ?? null;`)).toBe(
      `jour-calendrier-${aujourdhui}`,
    );
    await mkdir(captures, { recursive: true });
    // The picture waits for the month to be painted, as the later ones do: a loaded machine may not have drawn it yet.
    await image(s);
    await writeFile(join(captures, 'mois-ouverture-bureau-clair.png'), await s.capture());
    await allerEnNovembre2026(s);
    expect([await postsDu(s, '29/11/2026'), await postsDu(s, '30/11/2026'), await postsDu(s, '02/12/2026')]).toEqual([
      ['ex-module2-3'],
      ['ex-module2-2'],
      ['ex-module2-1'],
    ]);

    // The keyboard's way: the day's button, Enter, Tab to "Déplacer au…", Enter, the date, Enter.
    await s.executer(`document.querySelector('[data-testid="jour-calendrier-30/11/2026"] .velmor-cal-numero').focus();`);
    await s.appuyer(TOUCHES.entree);
    await s.attendreQue(`document.querySelector('[data-testid="panneau-jour-calendrier"]')`);
    await s.appuyer(TOUCHES.tab, TOUCHES.entree);
    await s.attendreQue(`document.activeElement?.dataset.testid === 'champ-date_publication'`);
    await saisir(s, 'champ-date_publication', '18112026');
    await s.appuyer(TOUCHES.entree);
    await s.attendreQue(
      `document.querySelector('[data-testid="message-info-module"] span')?.textContent === 'Modifications enregistrées : publication POST-SCP-002 déplacée au 18/11/2026.'`,
    );
    expect([await postsDu(s, '18/11/2026'), await postsDu(s, '30/11/2026')]).toEqual([[DEPLACE], []]);

    await cliquer(s, 'vue-calendrier-liste');
    await s.attendreQue(`document.querySelector('[data-testid="liste-module2"]')`);
    const ligne = await s.executer<string>(
      `return [...document.querySelectorAll('[data-testid="liste-module2"] tbody tr')].find((l) => l.textContent.includes('POST-SCP-002'))?.textContent ?? '';`,
    );
    expect(ligne).toContain('18/11/2026');
    expect(ligne).not.toContain('30/11/2026');

    // Captures: the month and the week, three sizes, two themes; nothing of the calendar outside the window.
    await cliquer(s, 'vue-calendrier-mois');
    await attendreTexte(s, 'titre-calendrier', 'novembre 2026');
    const horsFenetre = () =>
      s.executer<string[]>(
        `const racine = document.querySelector('[data-testid="calendrier-module2"]');
         return [racine, ...racine.querySelectorAll('*')]
           .filter((e) => { const r = e.getBoundingClientRect(); return r.width > 1 && (r.right > document.documentElement.clientWidth + 0.5 || r.left < -0.5); })
           .map((e) => (e.dataset.testid || e.className || e.tagName) + ' « ' + e.textContent.slice(0, 30) + ' »');`,
      );
    for (const theme of ['clair', 'sombre']) {
      if ((await s.executer<string>(`return document.documentElement.dataset.theme;`)) !== theme) {
        await cliquer(s, 'bouton-theme');
        await s.attendreQue(`document.documentElement.dataset.theme === '${theme}'`);
      }
      for (const vue of ['mois', 'semaine'] as const) {
        await cliquer(s, `vue-calendrier-${vue}`);
        // The week of the moved post (the month opened the week on the day of its own month it stood on).
        if (vue === 'semaine') {
          for (
            let n = 0;
            n < 6 &&
            (await s.executer<string>(`return document.querySelector('[data-testid="titre-calendrier"]').textContent;`)) !==
              'Semaine du 16 au 22 novembre 2026';
            n++
          ) {
            await s.executer(`document.querySelector('[aria-label="Semaine suivante"]').click();`);
          }
          await attendreTexte(s, 'titre-calendrier', 'Semaine du 16 au 22 novembre 2026');
        }
        for (const [nom, largeur, hauteur] of [
          ['bureau', 1200, 800],
          ['tablette', 820, 900],
          ['telephone', 390, 844],
        ] as const) {
          await s.redimensionner(largeur, hauteur);
          await s.attendreQue(`window.innerWidth === ${largeur}`);
          // The switch just under the window's top bar, the calendar below it.
          await s.executer(
            `const e = document.querySelector('[aria-label="Affichage des publications"]'); window.scrollTo(0, e.getBoundingClientRect().top + window.scrollY - 80);`,
          );
          await image(s);
          await writeFile(join(captures, `${vue}-${nom}-${theme}.png`), await s.capture());
          expect(await horsFenetre(), `${vue} ${nom} ${theme}`).toEqual([]);
        }
        await s.redimensionner(1200, 800);
      }
      // The day's panel, on the phone.
      await s.redimensionner(390, 844);
      await s.attendreQue(`window.innerWidth === 390`);
      await cliquer(s, 'vue-calendrier-mois');
      await s.executer(`document.querySelector('[data-testid="jour-calendrier-18/11/2026"] .velmor-cal-numero').click();`);
      await s.attendreQue(`document.querySelector('[data-testid="panneau-jour-calendrier"]')`);
      await image(s);
      await writeFile(join(captures, `panneau-telephone-${theme}.png`), await s.capture());
      await s.appuyer(TOUCHES.echap);
      await s.attendreQue(`!document.querySelector('[data-testid="panneau-jour-calendrier"]')`);
      await s.redimensionner(1200, 800);
    }
  }, 240_000);
});
