// The monthly client report in the real desktop window (build/velmor-studio-cm under a private X server,
// driven through WebKitWebDriver), with its isolated Documents folder: the example records are loaded, the
// report of "Maître Ludovic" for November 2026 is chosen from the home dashboard, the A4 viewer shows it,
// and the PDF saved under Documents is read back with poppler-utils. The contracts workspace opens the
// same chooser. The chooser and the viewer are photographed at desktop, tablet and phone sizes, light and
// dark, and nothing in them may stick out of the window. Pictures go to build/captures/rapport-client/.

import { execFile } from 'node:child_process';
import { mkdir, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { describe, expect, it } from 'vitest';

import { attendreTexte, cliquer, creerProprietaire, saisir, texte } from './actions-fenetre';
import { bancBureau } from './banc-bureau';
import type { SessionFenetre } from './hote-bureau-pilote';
import { attendreDessin as dessine, choisirTheme, debordements, redimensionner, TAILLES, THEMES } from './tailles-fenetre';

const executer = promisify(execFile);
const captures = fileURLToPath(new URL('../build/captures/rapport-client/', import.meta.url));

/** Elements of the dialog that stick out of the window, its bottom included, or out of their own box. */
const debordementsDialogue = (s: SessionFenetre, testId: string) => debordements(s, `[data-testid="${testId}"]`, { bas: true });

async function choisirNovembreLudovic(s: SessionFenetre): Promise<void> {
  await s.attendreQue(`document.querySelector('[data-testid="rapport-client"]')`, 30_000);
  await saisir(s, 'rapport-client', 'maitre ludovic');
  await saisir(s, 'rapport-mois', '11');
  await saisir(s, 'rapport-annee', '2026');
}

describe('rapport client mensuel dans la fenêtre de bureau', () => {
  const banc = bancBureau('rapport-client');

  it("produit le rapport d'une marque d'exemple pour novembre 2026, l'affiche et l'enregistre en PDF", async () => {
    const s = await banc.ouvrir();
    await s.redimensionner(1200, 800);
    await creerProprietaire(s);
    await cliquer(s, 'charger-exemples-accueil');
    await attendreTexte(s, 'kpi-total-fiches', '15');

    await cliquer(s, 'btn-rapport-client');
    await choisirNovembreLudovic(s);
    // The group holds the contract's spelling with its suffix and the post's without: both ticked.
    expect(
      await s.executer<string[]>(
        `return [...document.querySelectorAll('[data-testid="rapport-orthographes"] label')].map((l) => l.querySelector('input').checked + ' ' + l.textContent);`,
      ),
    ).toEqual(['true Maître Ludovic1 fiche', 'true Maître Ludovic (Personnalité & Artiste)1 fiche']);
    await cliquer(s, 'generer-rapport-client');

    await s.attendreQue(`document.querySelector('[data-testid="visualiseur-rapport-client"] [data-testid="apercu-feuille-a4"]')`);
    expect(await texte(s, 'rapport-sous-titre')).toBe('Maître Ludovic — Novembre 2026');
    const feuille = await s.executer<string>(`return document.querySelector('[data-testid="apercu-feuille-a4"]').textContent;`);
    for (const attendu of [
      'Publications publiées / prévues0 / 1',
      '1 · 20 000 FCFA sur le mois',
      'Reste dû100 000 FCFA',
      'SCP-CTR-002',
      'Teaser coulisses studio',
      'ADS-SCP-002',
    ]) {
      expect(feuille).toContain(attendu);
    }

    await cliquer(s, 'apercu-telecharger-pdf');
    await s.attendreQue(
      `/^Fichier enregistré dans : .+\\.pdf$/.test(document.querySelector('[data-testid="visualiseur-rapport-client"] [role="status"]')?.textContent ?? '')`,
      60_000,
    );
    const message = await s.executer<string>(`return document.querySelector('[data-testid="visualiseur-rapport-client"] [role="status"]').textContent;`);
    const chemin = /^Fichier enregistré dans : (.+\.pdf)$/.exec(message)![1];
    expect(chemin.startsWith(join(banc.racine, 'profil', 'Documents'))).toBe(true);
    expect(chemin).toMatch(/rapport-client-maitre-ludovic-2026-11-\d+\.pdf$/);
    const pdf = (await executer('pdftotext', ['-raw', chemin, '-'])).stdout.replace(/\s+/g, ' ');
    for (const attendu of [
      'RAPPORT CLIENT MENSUEL',
      'Maître Ludovic — Novembre 2026',
      'Boost Extrait Single — Maître Ludovic',
      '27/11/2026 au 06/12/2026',
      '20 000 FCFA',
    ]) {
      expect(pdf).toContain(attendu);
    }

    // The chooser and the viewer as a user sees them.
    await mkdir(captures, { recursive: true });
    const annulerChoix = () => s.executer(`document.querySelector('[data-testid="choix-rapport-client"] button:not([type="submit"])')?.click();`);
    await cliquer(s, 'fermer-apercu');
    await annulerChoix();
    for (const theme of THEMES) {
      // The theme button is in the desktop top bar.
      await redimensionner(s, 1200, 800);
      await choisirTheme(s, theme);
      for (const [nom, largeur, hauteur] of TAILLES) {
        await redimensionner(s, largeur, hauteur);
        if (!(await s.executer<boolean>(`return Boolean(document.querySelector('[data-testid="choix-rapport-client"]'));`)))
          await cliquer(s, 'btn-rapport-client');
        await choisirNovembreLudovic(s);
        await dessine(s);
        await writeFile(join(captures, `choix-${nom}-${theme}.png`), await s.capture());
        expect(await debordementsDialogue(s, 'choix-rapport-client'), `choix ${nom} ${theme}`).toEqual([]);
        await cliquer(s, 'generer-rapport-client');
        await s.attendreQue(`document.querySelector('[data-testid="visualiseur-rapport-client"] [data-testid="apercu-feuille-a4"]')`);
        await dessine(s);
        await writeFile(join(captures, `visualiseur-${nom}-${theme}.png`), await s.capture());
        expect(await debordementsDialogue(s, 'barre-doc-inferieure'), `visualiseur ${nom} ${theme}`).toEqual([]);
        await cliquer(s, 'fermer-apercu');
      }
      await annulerChoix();
      await dessine(s);
      await writeFile(join(captures, `accueil-telephone-${theme}.png`), await s.capture());
    }

    // The contracts workspace opens the same chooser.
    await s.redimensionner(1200, 800);
    await cliquer(s, 'nav-module1');
    await cliquer(s, 'btn-rapport-client-module1');
    await s.attendreQue(`document.querySelector('[data-testid="rapport-client"]')`);
    await banc.fermer(s);
  }, 300_000);
});
