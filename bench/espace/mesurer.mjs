// Module workspace benchmark in headless Chromium against its real IndexedDB (not the in-memory fake of
// the unit tests). Builds bench/espace/ with Vite, serves it on 127.0.0.1, and prints, with 10 000
// contracts in one module:
//   - opening the list (mount to rows on screen), median of 5,
//   - a search keystroke to the next frame (the updated list), each key of a typed search, one second
//     after the list opened,
//   - a sort click to the next frame, for a text, a number and a date column, both directions,
//   - CSV import of 10 000 rows: the import loop alone, and through the screen from the file choice to
//     the final message, with the longest pause of the page meanwhile.
// Usage: node bench/espace/mesurer.mjs [NOMBRE]

import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { ARGUMENTS_CHROMIUM, servirPage } from '../../e2e/pages/servirPage.mjs';

const NOMBRE = Number(process.argv[2] ?? 10_000);
const page = await servirPage(fileURLToPath(new URL('./index.html', import.meta.url)));
const profil = mkdtempSync(join(tmpdir(), 'velmor-chromium-'));
const navigateur = await chromium.launchPersistentContext(profil, {
  executablePath: '/usr/bin/chromium',
  headless: true,
  viewport: { width: 1280, height: 900 },
  args: ARGUMENTS_CHROMIUM,
});

const ms = (valeur) => `${valeur.toFixed(1)} ms`;
const mediane = (valeurs) => [...valeurs].sort((a, b) => a - b)[Math.floor(valeurs.length / 2)];

try {
  const onglet = await navigateur.newPage();
  onglet.on('pageerror', (erreur) => console.error('Erreur de la page :', erreur));
  await onglet.goto(page.adresse);
  await onglet.waitForFunction(() => window.mesures !== undefined);
  const appeler = (nom, ...args) => onglet.evaluate(([n, a]) => window.mesures[n](...a), [nom, args]);
  const mesurerEvenement = async (type, action) => {
    await appeler('armer', type);
    await action();
    return onglet.evaluate(() => window.mesures.attendre());
  };

  console.log(`Chromium ${navigateur.browser()?.version() ?? ''} — IndexedDB réelle, ${NOMBRE} contrats (module1)`);
  await appeler('repartir');
  console.log(`Remplissage : ${ms(await appeler('remplir', NOMBRE))}`);

  const ouvertures = [];
  for (let i = 0; i < 5; i++) ouvertures.push(await appeler('ouvrir'));
  const derniere = ouvertures.at(-1);
  console.log(
    `Ouverture de la liste (montage → lignes à l'écran) : médiane ${ms(mediane(ouvertures.map((o) => o.ms)))}, ` +
      `première ${ms(ouvertures[0].ms)} — « ${derniere.compte} », ${derniere.lignesDessinees} lignes dessinées`,
  );
  console.log(
    `  dont lecture de la table dans IndexedDB : médiane ${ms(mediane(ouvertures.map((o) => o.lectureMs)))} ; ` +
      `de la fin de la lecture aux lignes à l'écran : médiane ${ms(mediane(ouvertures.map((o) => o.apresLectureMs)))}`,
  );

  const recherche = onglet.getByTestId('recherche-module1');
  await recherche.click();
  const frappes = [];
  for (const touche of 'eclat 12') {
    frappes.push(await mesurerEvenement('keydown', () => recherche.press(touche === ' ' ? 'Space' : touche)));
  }
  const apresFrappe = await appeler('etat');
  for (let i = 0; i < 8; i++) frappes.push(await mesurerEvenement('keydown', () => recherche.press('Backspace')));
  console.log(
    `Frappe dans la recherche → liste à jour : médiane ${ms(mediane(frappes))}, max ${ms(Math.max(...frappes))} ` +
      `(16 frappes : « eclat 12 » puis effacement ; « eclat 12 » donne « ${apresFrappe.compte} »)`,
  );
  console.log(`  une à une (ms) : ${frappes.map((f) => f.toFixed(0)).join(' ')}`);

  const tris = [];
  for (const colonne of ['Marque / Personnalité', 'Total contrat', 'Date début']) {
    for (const sens of ['asc', 'desc']) {
      const bouton = onglet.locator('.velmor-entete-tri', { hasText: colonne });
      const duree = await mesurerEvenement('click', () => bouton.click());
      tris.push(duree);
      console.log(`  tri ${colonne} ${sens} : ${ms(duree)}`);
    }
  }
  console.log(`Clic de tri → liste à jour : médiane ${ms(mediane(tris))}, max ${ms(Math.max(...tris))}`);

  // Import: the loop alone on an empty store, then through the screen on another empty store.
  const texte = await appeler('csv', NOMBRE);
  await appeler('repartir');
  const seul = await onglet.evaluate((t) => window.mesures.importSeul(t), texte);
  console.log(`Import CSV, boucle seule (${NOMBRE} lignes) : ${ms(seul.ms)} — ${((NOMBRE * 1000) / seul.ms).toFixed(0)} lignes/s — ${seul.message}`);

  await appeler('repartir');
  await appeler('ouvrir');
  await appeler('armerImport');
  await onglet.getByTestId('csv-import-module1').setInputFiles({ name: 'contrats.csv', mimeType: 'text/csv', buffer: Buffer.from(texte, 'utf8') });
  const ecran = await onglet.evaluate(() => window.mesures.attendre());
  const final = await appeler('etat');
  console.log(
    `Import CSV par l'écran (${NOMBRE} lignes, choix du fichier → message final, liste rechargée) : ${ms(ecran.ms)} — ` +
      `${((NOMBRE * 1000) / ecran.ms).toFixed(0)} lignes/s, pause max de la page ${ms(ecran.pauseMaxMs)}, ` +
      `${ecran.progressions} mises à jour de la progression — « ${final.compte} »`,
  );
} finally {
  await navigateur.close();
  await page.arreter();
  rmSync(profil, { recursive: true, force: true });
}
