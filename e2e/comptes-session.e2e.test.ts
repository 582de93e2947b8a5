// The owner's first start, lock and unlock with the PIN, in headless Chromium against the built interface:
// once from 127.0.0.1 (a secure context, WebCrypto) and once from a LAN-like host name over plain HTTP (an
// insecure context without crypto.subtle, where the JavaScript derivation takes over).

import { existsSync } from 'node:fs';
import { resolve } from 'node:path';
import { chromium, type Browser, type Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { servirDist, type ServeurStatique } from './comptes-serveur';
import { ARGUMENTS_CHROMIUM } from './pages/servirPage.mjs';

const DIST = resolve(import.meta.dirname, '..', 'dist', 'index.html');
const HOTE_LAN = 'velmor.test';

let serveur: ServeurStatique;
let navigateur: Browser;

beforeAll(async () => {
  if (!existsSync(DIST)) throw new Error('dist/ absent : lancez « npm run build » avant ces scénarios.');
  serveur = await servirDist();
  navigateur = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: [
      ...ARGUMENTS_CHROMIUM,
      // A host name that is not "localhost" makes the page an insecure context, as on a collaborator's device.
      `--host-resolver-rules=MAP ${HOTE_LAN} 127.0.0.1`,
    ],
  });
});

afterAll(async () => {
  await navigateur?.close();
  await serveur?.arreter();
});

async function ouvrir(page: Page, adresse: string) {
  const erreurs: string[] = [];
  page.on('pageerror', (erreur) => erreurs.push(erreur.message));
  await page.goto(adresse);
  return erreurs;
}

describe.each([
  ['127.0.0.1', true],
  [HOTE_LAN, false],
])('owner on %s', (hote, contexteSur) => {
  it('initialises the owner, locks, refuses a wrong PIN, unlocks, survives a reload and locks at a new start', async () => {
    const adresse = `http://${hote}:${serveur.port}/`;
    const contexte = await navigateur.newContext({ viewport: { width: 1280, height: 860 } });
    try {
      const page = await contexte.newPage();
      const erreurs = await ouvrir(page, adresse);
      expect(await page.evaluate(() => [window.isSecureContext, typeof crypto.subtle])).toEqual(contexteSur ? [true, 'object'] : [false, 'undefined']);

      await page.getByTestId('champ-identifiant').fill('Mireille');
      await page.getByTestId('champ-pin').fill('48a2915');
      expect(await page.getByTestId('champ-pin').inputValue()).toBe('482915');
      await page.getByRole('button', { name: 'Configurer ma structure' }).click();
      await page.getByTestId('champ-nom-structure').fill('Agence Kanza');
      await page.getByTestId('bouton-creer-proprietaire').click();
      await expect.poll(() => page.getByRole('heading', { level: 1 }).textContent(), { timeout: 30_000 }).toBe('Tableau de bord — Agence Kanza');
      expect(await page.evaluate(() => localStorage.getItem('velmor-assistant-draft-v1'))).toBeNull();

      await page.getByTestId('bouton-verrouiller').click();
      await page.getByTestId('ecran-connexion').waitFor();
      expect(await page.getByText('Session verrouillée manuellement.').count()).toBe(1);
      expect(await page.getByTestId('login-identifiant').inputValue()).toBe('Mireille');

      await page.getByTestId('login-pin').fill('000000');
      await page.getByTestId('bouton-deverrouiller').click();
      await expect.poll(() => page.getByRole('alert').textContent(), { timeout: 30_000 }).toBe('Code PIN incorrect. Veuillez réessayer.');
      expect(await page.getByTestId('login-pin').inputValue()).toBe('');

      await page.getByTestId('login-identifiant').fill('mireille');
      await page.getByTestId('login-pin').fill('482915');
      await page.getByTestId('bouton-deverrouiller').click();
      await page.getByTestId('tableau-de-bord').waitFor({ timeout: 30_000 });

      await page.reload();
      await page.getByTestId('tableau-de-bord').waitFor();

      // A new start: a new window has no session key.
      const nouvelle = await contexte.newPage();
      erreurs.push(...(await ouvrir(nouvelle, adresse)));
      await nouvelle.getByTestId('ecran-connexion').waitFor();
      expect(await nouvelle.getByText('Saisissez votre code PIN à 6 chiffres pour accéder à vos données locales.').count()).toBe(1);

      expect(erreurs).toEqual([]);
    } finally {
      await contexte.close();
    }
  });
});
