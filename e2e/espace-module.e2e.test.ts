// The module workspace in headless Chromium over its real IndexedDB, for the owner of a device without a
// native host: a contract created through the form, listed with the KPIs updated, edited, exported as a
// CSV download whose bytes are checked, then deleted.

import { readFile } from 'node:fs/promises';
import { resolve } from 'node:path';
import { chromium, type Browser, type Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { ARGUMENTS_CHROMIUM, servirPage } from './pages/servirPage.mjs';

let page: { adresse: string; arreter(): Promise<void> };
let navigateur: Browser;

beforeAll(async () => {
  page = await servirPage(resolve(import.meta.dirname, 'pages', 'espace.html'));
  navigateur = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ARGUMENTS_CHROMIUM });
});

afterAll(async () => {
  await navigateur?.close();
  await page?.arreter();
});

const message = (onglet: Page) => onglet.getByTestId('message-info-module').locator('span').textContent();
const indicateurs = (onglet: Page) => onglet.getByRole('list', { name: 'Indicateurs' }).getByRole('listitem').allTextContents();

function aujourdhui(): string {
  const maintenant = new Date();
  return [maintenant.getDate(), maintenant.getMonth() + 1].map((n) => String(n).padStart(2, '0')).join('-') + '-' + maintenant.getFullYear();
}

describe('module workspace in Chromium', () => {
  it('creates, lists, edits, exports and deletes a contract', async () => {
    const contexte = await navigateur.newContext({ viewport: { width: 1280, height: 900 }, acceptDownloads: true });
    try {
      const onglet = await contexte.newPage();
      const erreurs: string[] = [];
      onglet.on('pageerror', (erreur) => erreurs.push(erreur.message));
      await onglet.goto(page.adresse);
      await onglet.getByText(/^Aucun élément enregistré dans Contrats clients/).waitFor();

      // Create through the form.
      await onglet.getByTestId('ajouter-module1').click();
      const numero = await onglet.getByTestId('champ-numero_contrat').inputValue();
      expect(numero).toMatch(/^CON-\d{4}-\d{4}$/);
      await onglet.getByTestId('champ-date_debut').fill('');
      await onglet.getByTestId('champ-date_debut').pressSequentially('01122026');
      expect(await onglet.getByTestId('champ-date_debut').inputValue()).toBe('01/12/2026');
      await onglet.getByTestId('champ-nom_client').fill('Boutique Kanza; "Centre-ville"');
      await onglet.getByTestId('champ-quantite').pressSequentially('3');
      await onglet.getByTestId('champ-prix_unitaire').pressSequentially('90000');
      await onglet.getByTestId('champ-montant_verse').pressSequentially('100000');
      expect(await onglet.getByTestId('champ-montant_total').inputValue()).toBe('270 000 FCFA');
      await onglet.getByTestId('champ-observations').fill('Ligne 1\nLigne 2');
      await onglet.getByTestId('bouton-enregistrer').click();
      await expect.poll(() => message(onglet)).toBe('Enregistrement créé avec succès.');

      // Listed, with the KPIs.
      const liste = onglet.getByTestId('liste-module1');
      await expect.poll(() => liste.getByRole('row').count()).toBe(2);
      expect(await liste.getByRole('row').nth(1).textContent()).toContain(numero);
      expect(await indicateurs(onglet)).toEqual([
        'Total total contrat270 000 FCFA',
        'Reste à recouvrer170 000 FCFA',
        'Contrats & Forfaits (Actif — À jour)1',
        'Total contrats & forfaits1',
      ]);

      // Edit.
      await onglet.getByTestId('modifier-ligne-module1').click();
      await onglet.getByTestId('champ-quantite').fill('4');
      expect(await onglet.getByTestId('champ-montant_total').inputValue()).toBe('360 000 FCFA');
      await onglet.getByTestId('bouton-enregistrer').click();
      await expect.poll(() => message(onglet)).toBe('Modifications enregistrées.');
      await expect.poll(() => indicateurs(onglet)).toContain('Reste à recouvrer260 000 FCFA');

      // Export: the download's bytes.
      const [telechargement] = await Promise.all([onglet.waitForEvent('download'), onglet.getByTestId('csv-export-module1').click()]);
      expect(telechargement.suggestedFilename()).toBe(`module1-${aujourdhui()}.csv`);
      const octets = await readFile(await telechargement.path());
      expect([...octets.subarray(0, 3)]).toEqual([0xef, 0xbb, 0xbf]);
      const lignes = octets.subarray(3).toString('utf8').split('\r\n');
      expect(lignes).toHaveLength(2);
      expect(lignes[0]).toBe(
        'N° contrat;Date début;Date échéance;Marque / Personnalité;Réseaux gérés;Formule CM;Nb mois;Honoraires / mois;Total contrat;' +
          'Encaissé;Reste dû;Paiement;Statut;Volume de posts/Reels inclus, horaires de modération inbox/commentaires et budget pub séparé',
      );
      const echeance = await onglet.evaluate(() => {
        const maintenant = new Date();
        return [maintenant.getDate(), maintenant.getMonth() + 1].map((n) => String(n).padStart(2, '0')).join('/') + '/' + maintenant.getFullYear();
      });
      expect(lignes[1]).toBe(
        `${numero};01/12/2026;${echeance};"Boutique Kanza; ""Centre-ville""";Facebook + Instagram + WhatsApp;Pack Présence (12 posts/mois);` +
          '4;90000;360000;100000;260000;MTN Mobile Money;Actif — À jour;"Ligne 1\nLigne 2"',
      );
      await expect.poll(() => message(onglet)).toBe(`1 ligne(s) CSV exportée(s). Fichier « module1-${aujourdhui()}.csv » téléchargé.`);

      // Delete.
      await onglet.getByRole('checkbox', { name: `Sélectionner ${numero}` }).check();
      await onglet.getByRole('button', { name: 'Supprimer (1)' }).click();
      await onglet.getByTestId('confirmer-suppression').click();
      await expect.poll(() => message(onglet)).toBe('1 élément(s) supprimé(s) définitivement.');
      await onglet.getByText(/^Aucun élément enregistré dans Contrats clients/).waitFor();

      // Everything is still there after a reload: it was the store, not the screen's memory.
      await onglet.reload();
      await onglet.getByText(/^Aucun élément enregistré dans Contrats clients/).waitFor();
      expect(erreurs).toEqual([]);
    } finally {
      await contexte.close();
    }
  });
});
