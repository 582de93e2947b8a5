// The offline course, the help and the about screen in the real desktop window (build/velmor-studio-cm
// under a private X server, driven through WebKitWebDriver), with its isolated Documents folder:
//   - practising module 1 switches training mode on and creates a practice record; once training mode is
//     off the module lists only the real records, unchanged, and the course counts the practice record;
//   - module 1's evaluation passed with the right answers unlocks its certificate, saved as an A4
//     portrait PDF that carries the learner, the module, the mark and the certificate number;
//   - module 2's evaluation with three right answers is marked 12/20 and the module is "À reprendre";
//   - the help screen opens on "Prise en main", opens module 3 and the course;
//   - the about screen shows the public version, and nothing in either screen links to the Internet.
//   - the course (with the certificate open), the help and the about screen stay inside the window at the
//     desktop, tablet and phone sizes, light and dark.
// Pictures of these screens go to build/captures/formation/ (not committed).
// The right answers come from the quiz's own questions, built from the catalogue as the window builds them.

import { execFile } from 'node:child_process';
import { mkdir, writeFile } from 'node:fs/promises';
import { basename, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { describe, expect, it } from 'vitest';

import { moduleParId } from '../interface/core/catalogue/catalogue';
import { questionsEvaluation } from '../interface/training/questions';
import { cliquer, entrerProprietaire, saisir, texte } from './actions-fenetre';
import { bancBureau } from './banc-bureau';
import type { SessionFenetre } from './hote-bureau-pilote';
import { choisirTheme, debordements, redimensionner, TAILLES, THEMES } from './tailles-fenetre';

const executer = promisify(execFile);
const captures = fileURLToPath(new URL('../build/captures/formation/', import.meta.url));

const NOM_BASE = 'velmor_com_velmor_studio_cm';
const TABLE_CONTRATS = 'contrats_social_media';
const CLIENT_EXERCICE = 'Boutique d’exercice Kanza';
const TITRE_MODAL = 'Titre officiel VELMOR';

type Fiche = Record<string, unknown>;

/** The records of a store table and the signed-in owner's full name, as the window's store holds them. */
function lireTable(s: SessionFenetre, table: string): Promise<{ fiches: Fiche[]; nomComplet: string }> {
  return s.executerAsynchrone(
    `const [nomBase, table, fin] = arguments;
     const ouverture = indexedDB.open(nomBase);
     ouverture.onerror = () => fin(null);
     ouverture.onsuccess = () => {
       const base = ouverture.result;
       const t = base.transaction([table, 'comptes']);
       const resultat = { fiches: [], nomComplet: '' };
       t.objectStore(table).getAll().onsuccess = (e) => { resultat.fiches = e.target.result; };
       t.objectStore('comptes').getAll().onsuccess = (e) => { resultat.nomComplet = e.target.result[0]?.nom_complet ?? ''; };
       t.oncomplete = () => { base.close(); fin(resultat); };
       t.onerror = () => fin(null);
     };`,
    NOM_BASE,
    table,
  );
}

/** Waits for the course's message box to match `attendu`, and returns its text. */
async function messageFormation(s: SessionFenetre, attendu: RegExp): Promise<string> {
  await s.attendreQue(`${attendu.toString()}.test(document.querySelector('[data-testid="message-formation"]')?.textContent ?? '')`, 60_000);
  return (await texte(s, 'message-formation')) ?? '';
}

/** The text of a module's card on the course screen: the smallest box around its evaluation button that names the module. */
function carteModule(s: SessionFenetre, moduleId: string): Promise<string> {
  return s.executer<string>(
    `const [id] = arguments;
     let e = document.querySelector('[data-testid="evaluer-' + id + '"]');
     while (e && !/Fiches d'entraînement créées/.test(e.textContent)) e = e.parentElement;
     return e ? e.textContent : '';`,
    moduleId,
  );
}

/**
 * Opens the module's evaluation, chooses for each question the right option or, for the questions listed
 * in `fausses`, the next one, and submits.
 */
async function repondre(s: SessionFenetre, moduleId: string, fausses: readonly number[] = []): Promise<void> {
  await cliquer(s, `evaluer-${moduleId}`);
  await s.attendreQue(`document.querySelector('[data-testid="quiz-formation"]')`);
  const questions = questionsEvaluation(moduleParId(moduleId)!);
  for (const [index, question] of questions.entries()) {
    const choix = fausses.includes(index + 1) ? (question.bonneIndex + 1) % 3 : question.bonneIndex;
    const id = `quiz-q${index + 1}-${choix}`;
    // A radio drawn over by its label still takes the click the label would give it.
    await s.attendreQue(`document.querySelector('[data-testid="${id}"]')`);
    await s.executer(`document.querySelector('[data-testid="${id}"]').click();`);
    await s.attendreQue(`document.querySelector('[data-testid="${id}"]').checked`);
  }
  await cliquer(s, 'soumettre-quiz-formation');
}

const pdfinfo = async (chemin: string) => (await executer('pdfinfo', [chemin])).stdout;
/** The page's text on one line: a long name or reference may wrap on the certificate. */
const pdftexte = async (chemin: string) => (await executer('pdftotext', ['-raw', chemin, '-'])).stdout.replace(/\s+/g, ' ');

/** Addresses that leave the application: absolute http(s) or protocol-relative links and sources. */
const liensExternes = (s: SessionFenetre, testId: string) =>
  s.executer<string[]>(
    `return [...document.querySelectorAll('[data-testid="${testId}"] [href], [data-testid="${testId}"] [src]')]
       .map((e) => e.getAttribute('href') ?? e.getAttribute('src'))
       .filter((adresse) => /^(https?:)?\\/\\//i.test(adresse));`,
  );

describe('formation, aide et à propos dans la fenêtre de bureau', () => {
  const banc = bancBureau('formation');

  async function dansFenetre(parcours: (s: SessionFenetre) => Promise<void>): Promise<void> {
    const s = await banc.ouvrir();
    try {
      await s.redimensionner(1200, 800);
      await entrerProprietaire(s, { exemples: true });
      await parcours(s);
    } finally {
      await banc.fermer(s);
    }
  }

  it(
    "s'entraîne sur le module 1 sans toucher aux vraies fiches, réussit son évaluation, enregistre le certificat et échoue au module 2",
    () =>
      dansFenetre(async (s) => {
        const avant = await lireTable(s, TABLE_CONTRATS);
        const module1 = moduleParId('module1')!;

        // Practice: training mode on, module 1 opened, one practice record created through the form.
        await cliquer(s, 'nav-formation');
        await s.attendreQue(`document.querySelector('[data-testid="ecran-formation"]')`);
        await cliquer(s, 'pratiquer-module1');
        await s.attendreQue(`document.querySelector('[data-testid="banniere-formation"]')`);
        // No practice record yet: the module's list is empty, whatever the real records.
        await s.attendreQue(`document.querySelector('[data-testid="ajouter-module1"]')`);
        expect(await texte(s, 'liste-module1')).toBeNull();
        await cliquer(s, 'ajouter-module1');
        await saisir(s, 'champ-nom_client', CLIENT_EXERCICE);
        await saisir(s, 'champ-quantite', '2');
        await saisir(s, 'champ-prix_unitaire', '50000');
        await saisir(s, 'champ-montant_verse', '50000');
        await cliquer(s, 'bouton-enregistrer');
        await s.attendreQue(`document.querySelector('[data-testid="liste-module1"]')?.textContent.includes(${JSON.stringify(CLIENT_EXERCICE)})`);
        const enFormation = await lireTable(s, TABLE_CONTRATS);
        const pratiques = enFormation.fiches.filter((f) => f.est_formation);
        expect(pratiques.map((f) => f.nom_client)).toEqual([CLIENT_EXERCICE]);
        expect(enFormation.fiches.filter((f) => !f.est_formation)).toEqual(avant.fiches);

        // Training mode off: the module lists the real records only, and none of them changed.
        await cliquer(s, 'btn-quitter-formation');
        await s.attendreQue(`!document.querySelector('[data-testid="banniere-formation"]')`);
        await cliquer(s, 'nav-module1');
        await s.attendreQue(`document.querySelector('[data-testid="liste-module1"] tbody tr:not(.velmor-espaceur)')`);
        expect(await texte(s, 'liste-module1')).not.toContain(CLIENT_EXERCICE);
        expect((await lireTable(s, TABLE_CONTRATS)).fiches.filter((f) => !f.est_formation)).toEqual(avant.fiches);

        // The course counts the practice record; the evaluation passed with every right answer.
        await cliquer(s, 'nav-formation');
        await s.attendreQue(`document.querySelector('[data-testid="ecran-formation"]')`);
        await expect.poll(() => carteModule(s, 'module1'), { timeout: 30_000 }).toContain("Fiches d'entraînement créées\u00a0: 1");
        await expect.poll(() => carteModule(s, 'module1'), { timeout: 30_000 }).toContain('À commencer');
        await repondre(s, 'module1');
        expect(await messageFormation(s, /Évaluation réussie/)).toContain(
          `Évaluation réussie pour « ${module1.nom} » : 20/20 (5/5 bonnes réponses). Certificat officiel débloqué !`,
        );
        expect(await s.executer<boolean>(`return Boolean(document.querySelector('[data-testid="quiz-formation"]'));`)).toBe(false);
        await expect.poll(() => carteModule(s, 'module1'), { timeout: 30_000 }).toContain('Réussi');

        // The certificate, saved under the isolated Documents folder: one A4 portrait page that names the
        // learner, the module, the mark and the certificate number.
        await cliquer(s, 'certificat-module1');
        await cliquer(s, 'telecharger-titre-pdf');
        const enregistre = await messageFormation(s, /Fichier enregistré dans : /);
        const chemin = /Fichier enregistré dans : (.+?\.pdf)/.exec(enregistre)?.[1];
        expect(chemin, enregistre).toBeTruthy();
        expect(chemin!.startsWith(join(banc.racine, 'profil', 'Documents'))).toBe(true);
        const info = await pdfinfo(chemin!);
        expect(info).toMatch(/Page size:\s+595\.2\d x 841\.8\d pts \(A4\)/);
        expect(info).toMatch(/Pages:\s+1\n/);
        const certificat = await pdftexte(chemin!);
        const { nomComplet } = await lireTable(s, TABLE_CONTRATS);
        for (const attendu of [nomComplet, module1.nom, '20/20']) expect(certificat, attendu).toContain(attendu);
        const reference = /CERT-SCP-MODULE1-\d{4}/.exec(certificat)?.[0];
        expect(reference, certificat).toBeTruthy();
        expect(basename(chemin!)).toContain(reference);

        // The title's own "Fermer" closes the modal.
        await s.executer(`[...document.querySelectorAll('[aria-label="${TITRE_MODAL}"] button')].find((b) => b.textContent.trim() === 'Fermer').click();`);
        await s.attendreQue(`!document.querySelector('[aria-label="${TITRE_MODAL}"]')`);

        // Module 2 with two wrong answers out of five: 12/20, below the threshold.
        await repondre(s, 'module2', [4, 5]);
        expect(await messageFormation(s, /Note obtenue/)).toContain(
          'Note obtenue : 12/20 (3/5). Le seuil requis est de 14/20 — relisez le guide et réessayez.',
        );
        await expect.poll(() => carteModule(s, 'module2'), { timeout: 30_000 }).toContain('À reprendre');
        await expect.poll(() => carteModule(s, 'module1'), { timeout: 30_000 }).toContain('Réussi');
      }),
    300_000,
  );

  it(
    "ouvre l'aide sur « Prise en main », mène au module 3 et à la formation, et montre la version dans « À propos »",
    () =>
      dansFenetre(async (s) => {
        const module3 = moduleParId('module3')!;
        await cliquer(s, 'nav-aide');
        await s.attendreQue(`document.querySelector('[data-testid="ecran-aide"]')`);
        const choisi = (id: string) => s.executer<string | null>(`return document.querySelector('[data-testid="${id}"]').getAttribute('aria-pressed');`);
        expect(await choisi('sujet-aide-prise-en-main')).toBe('true');
        expect(await texte(s, 'ecran-aide')).toContain('1. Travail 100 % hors ligne et données locales');

        await cliquer(s, 'sujet-aide-module3');
        await s.attendreQue(`document.querySelector('[data-testid="sujet-aide-module3"]').getAttribute('aria-pressed') === 'true'`);
        expect(await texte(s, 'ecran-aide')).toContain(`Module : ${module3.nom}`);
        await mkdir(captures, { recursive: true });
        await writeFile(join(captures, 'aide-module3.png'), await s.capture());
        expect(await liensExternes(s, 'ecran-aide')).toEqual([]);
        await cliquer(s, 'ouvrir-module-aide');
        await s.attendreQue(`document.querySelector('[data-testid="liste-module3"]')`);

        // Back to the help: it opens on "Prise en main" again, and leads to the course.
        await cliquer(s, 'nav-aide');
        await s.attendreQue(`document.querySelector('[data-testid="ecran-aide"]')`);
        expect(await choisi('sujet-aide-prise-en-main')).toBe('true');
        await cliquer(s, 'ouvrir-formation-aide');
        await s.attendreQue(`document.querySelector('[data-testid="ecran-formation"]')`);

        await cliquer(s, 'nav-apropos');
        await s.attendreQue(`document.querySelector('[data-testid="ecran-apropos"]')`);
        expect(await texte(s, 'ecran-apropos')).toContain('Version publique 1.0.1');
        // Every picture decoded and laid out at its size, then two frames for the paint.
        const images = await s.executerAsynchrone<{ alt: string; largeur: number; hauteur: number }[]>(
          `const fin = arguments[arguments.length - 1];
         const images = [...document.querySelectorAll('[data-testid="ecran-apropos"] img')];
         Promise.all(images.map((i) => i.decode())).then(() => requestAnimationFrame(() => requestAnimationFrame(() =>
           fin(images.map((i) => ({ alt: i.alt, largeur: Math.round(i.getBoundingClientRect().width), hauteur: Math.round(i.getBoundingClientRect().height) }))))));`,
        );
        expect(images.filter((i) => i.largeur === 0 || i.hauteur === 0)).toEqual([]);
        await writeFile(join(captures, 'apropos.png'), await s.capture());
        expect(await liensExternes(s, 'ecran-apropos')).toEqual([]);
        expect(await s.executer<number>(`return document.querySelectorAll('[data-testid="ecran-apropos"] a').length;`)).toBe(0);
      }),
    180_000,
  );

  it(
    'garde la formation, son certificat, l’aide et « À propos » dans la fenêtre à chaque taille, en clair comme en sombre',
    () =>
      dansFenetre(async (s) => {
        await mkdir(captures, { recursive: true });
        const ecrans: [string, string, () => Promise<void>][] = [
          ['formation', '[data-testid="ecran-formation"]', () => cliquer(s, 'nav-formation')],
          [
            'certificat',
            `[aria-label="${TITRE_MODAL}"]`,
            async () => {
              await cliquer(s, 'nav-formation');
              await cliquer(s, 'certificat-module1');
            },
          ],
          ['aide', '[data-testid="ecran-aide"]', () => cliquer(s, 'nav-aide')],
          ['apropos', '[data-testid="ecran-apropos"]', () => cliquer(s, 'nav-apropos')],
        ];
        // Screens are opened from the desktop's side bar, then the window takes each size.
        for (const theme of THEMES) {
          await redimensionner(s, 1200, 800);
          await choisirTheme(s, theme);
          for (const [nom, selecteur, ouvrir] of ecrans) {
            await redimensionner(s, 1200, 800);
            await ouvrir();
            await s.attendreQue(`document.querySelector('${selecteur}')`);
            for (const [taille, largeur, hauteur] of TAILLES) {
              await redimensionner(s, largeur, hauteur);
              await s.executer(`window.scrollTo(0, 0);`);
              await redimensionner(s, largeur, hauteur);
              await writeFile(join(captures, `${nom}-${taille}-${theme}.png`), await s.capture());
              expect(await debordements(s, selecteur), `${nom} ${taille} ${theme}`).toEqual([]);
            }
            if (nom === 'certificat') {
              await s.executer(
                `[...document.querySelectorAll('[aria-label="${TITRE_MODAL}"] button')].find((b) => b.textContent.trim() === 'Fermer').click();`,
              );
              await s.attendreQue(`!document.querySelector('[aria-label="${TITRE_MODAL}"]')`);
            }
          }
        }
      }),
    300_000,
  );
});
