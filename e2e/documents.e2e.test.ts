// The documents of a module in the real desktop window (build/velmor-studio-cm under a private X server,
// driven through WebKitWebDriver): the A4 preview of a list statement, its orientation switch, the PDF
// saved under the isolated Documents folder, and the print, which the test option of the host writes to a
// PDF file instead of showing the print dialog. Both files are read with poppler-utils. A record whose
// name is markup shows as text in the preview and in the printed page, and runs nothing.
//
// The tool bar and the alignment toolbar are also looked at, at the desktop and phone sizes: nothing in
// them may stick out of the screen. Pictures go to build/captures/documents/ (not committed).

import { execFile } from 'node:child_process';
import { existsSync } from 'node:fs';
import { mkdir, stat, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { setTimeout as attendre } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { describe, expect, it } from 'vitest';

import { cliquer, entrerProprietaire, saisir } from './actions-fenetre';
import { bancBureau } from './banc-bureau';
import type { SessionFenetre } from './hote-bureau-pilote';

const executer = promisify(execFile);
const captures = fileURLToPath(new URL('../build/captures/documents/', import.meta.url));
const CHARGE = '<img src=x onerror=alert(1)>';

/** The banner's message, once there is one. */
async function message(s: SessionFenetre): Promise<string> {
  await s.attendreQue(`document.querySelector('[data-testid="message-info-module"] span')?.textContent`, 60_000);
  return s.executer<string>(`return document.querySelector('[data-testid="message-info-module"] span').textContent;`);
}

/** A file written by another process, once its size has stopped changing. */
async function fichierComplet(chemin: string, delaiMs = 60_000): Promise<void> {
  const fin = Date.now() + delaiMs;
  let taille = -1;
  while (Date.now() < fin) {
    if (existsSync(chemin)) {
      const actuelle = (await stat(chemin)).size;
      if (actuelle > 0 && actuelle === taille) return;
      taille = actuelle;
    }
    await attendre(250);
  }
  throw new Error(`${chemin} jamais écrit entièrement`);
}

const pdfinfo = async (chemin: string) => (await executer('pdfinfo', [chemin])).stdout;
const pdftotext = async (chemin: string) => (await executer('pdftotext', ['-layout', chemin, '-'])).stdout;
/** The text in the order the page draws it: a cell's lines stay together, whatever its neighbours hold. */
const pdftotextBrut = async (chemin: string) => (await executer('pdftotext', ['-raw', chemin, '-'])).stdout;

describe('documents dans la fenêtre de bureau', () => {
  const banc = bancBureau('documents');

  it("prévisualise un état, change son orientation, l'enregistre en PDF et l'imprime, sans exécuter le balisage d'une fiche", async () => {
    const imprime = join(banc.racine, 'impression.pdf');
    const s = await banc.ouvrir([`--impression-vers-pdf=${imprime}`]);
    try {
      await premiereVisite(s, imprime);
    } finally {
      await banc.fermer(s);
    }
  }, 240_000);

  async function premiereVisite(s: SessionFenetre, imprime: string): Promise<void> {
    await s.redimensionner(1200, 800);
    await entrerProprietaire(s, { exemples: true });

    // A contract whose client name is markup, typed in through the form.
    await cliquer(s, 'nav-module1');
    await s.attendreQue(`document.querySelector('[data-testid="liste-module1"] tbody tr:not(.velmor-espaceur)')`);
    await s.executer(`document.querySelector('[data-testid="modifier-ligne-module1"]').click();`);
    await saisir(s, 'champ-nom_client', CHARGE);
    await cliquer(s, 'bouton-enregistrer');
    await s.attendreQue(`document.querySelector('[data-testid="liste-module1"]')?.textContent.includes(${JSON.stringify(CHARGE)})`);
    // Anything the markup ran would call this.
    await s.executer(`window.__alertes = 0; window.alert = () => { window.__alertes += 1; };`);

    // The list statement in the A4 preview: landscape, the list's stored orientation.
    await cliquer(s, 'apercu-module1');
    await s.attendreQue(`document.querySelector('[data-testid="apercu-feuille-a4"]')`);
    const feuille = await s.executer<{ orientation: string; texte: string; images: number }>(
      `const f = document.querySelector('[data-testid="apercu-feuille-a4"]');
       return { orientation: f.dataset.orientation, texte: f.textContent, images: f.querySelectorAll('img[src="x"]').length };`,
    );
    expect(feuille.orientation).toBe('landscape');
    expect(feuille.texte).toContain(CHARGE);
    expect(feuille.texte).toContain('SCP-CTR-001');
    expect(feuille.images).toBe(0);

    await cliquer(s, 'orientation-apercu-portrait');
    await s.attendreQue(`document.querySelector('[data-testid="apercu-feuille-a4"]').dataset.orientation === 'portrait'`);
    expect(await s.executer<string>(`return JSON.parse(localStorage.getItem('velmor-doc-orientation-v1')).liste;`)).toBe('portrait');

    // Saved under the isolated Documents folder, as an A4 portrait PDF.
    await cliquer(s, 'apercu-telecharger-pdf');
    const enregistre = await message(s);
    const chemin = /^Fichier enregistré dans : (.+\.pdf) \(Portrait \(A4 vertical\)\)$/.exec(enregistre)?.[1];
    expect(chemin, enregistre).toBeTruthy();
    expect(chemin!.startsWith(join(banc.racine, 'profil', 'Documents'))).toBe(true);
    expect(await pdfinfo(chemin!)).toMatch(/Page size:\s+595\.28 x 841\.89 pts \(A4\)/);
    const texteEnregistre = await pdftotext(chemin!);
    expect(texteEnregistre).toContain('SCP-CTR-001');

    // Printed to the test file instead of the print dialog: the title, a row, and the markup as text.
    await s.executer(`document.querySelector('[data-testid="message-info-module"] button')?.click();`);
    await cliquer(s, 'apercu-imprimer');
    expect(await message(s)).toMatch(/ \(Portrait \(A4 vertical\)\)$/);
    await fichierComplet(imprime);
    const textePrint = await pdftotextBrut(imprime);
    expect(textePrint.toUpperCase()).toContain('ÉTAT — CONTRATS');
    // A narrow portrait column may break the reference after one of its hyphens.
    expect(textePrint).toMatch(/SCP-\s*CTR-\s*001/);
    expect(textePrint.replace(/\s+/g, ' ')).toContain(CHARGE);
    expect(await s.executer<number>(`return window.__alertes;`)).toBe(0);
  }

  it("garde la barre d'outils et la barre d'alignement dans l'écran, sur bureau comme sur téléphone", async () => {
    await mkdir(captures, { recursive: true });
    const s = await banc.ouvrir();
    const photographier = async (nom: string) => {
      await s.executerAsynchrone(`const fin = arguments[arguments.length - 1]; requestAnimationFrame(() => requestAnimationFrame(() => fin()));`);
      await writeFile(join(captures, `${nom}.png`), await s.capture());
    };
    /** Elements of the bar `selecteur` that stick out of the window or out of their box (hidden inputs aside). */
    const debordements = (selecteur: string) =>
      s.executer<string[]>(
        `const racine = document.querySelector(${JSON.stringify(selecteur)});
         if (!racine) return ['absent'];
         return [racine, ...racine.querySelectorAll('*')]
           .filter((e) => { const r = e.getBoundingClientRect(); return r.width > 1 && (r.right > window.innerWidth + 0.5 || r.left < -0.5 || e.scrollWidth > e.clientWidth + 1); })
           .map((e) => (e.dataset.testid || e.className || e.tagName) + ' « ' + e.textContent.slice(0, 30) + ' »');`,
      );

    await s.redimensionner(1200, 800);
    await s.attendreQue(`window.innerWidth === 1200`);
    await entrerProprietaire(s, { exemples: true });
    await cliquer(s, 'nav-module1');
    await s.attendreQue(`document.querySelector('[data-testid="liste-module1"] tbody tr:not(.velmor-espaceur)')`);
    await cliquer(s, 'alignement-cellules-module1');
    await s.attendreQue(`document.querySelector('[data-testid="barre-alignement-cellules"]')`);
    await photographier('bureau-outils-alignement');
    expect(await debordements('.velmor-outils')).toEqual([]);
    expect(await debordements('[data-testid="barre-alignement-cellules"]')).toEqual([]);

    await s.redimensionner(390, 844);
    await s.attendreQue(`window.innerWidth === 390`);
    await s.attendreQue(`document.querySelector('[data-testid="btn-outils-mobile"]')`);
    await cliquer(s, 'btn-outils-mobile');
    await s.attendreQue(`document.querySelector('.velmor-outils')`);
    await photographier('telephone-outils');
    expect(await debordements('.velmor-outils')).toEqual([]);
    await cliquer(s, 'btn-outils-mobile');
    await s.attendreQue(`document.querySelector('[data-testid="barre-alignement-cellules"]')`);
    await s.executer(`document.querySelector('[data-testid="barre-alignement-cellules"]').scrollIntoView();`);
    await photographier('telephone-alignement');
    expect(await debordements('[data-testid="barre-alignement-cellules"]')).toEqual([]);
  }, 120_000);
});
