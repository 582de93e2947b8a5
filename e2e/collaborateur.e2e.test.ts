// Both sides of team sharing for real: the owner's desktop window (build/velmor-studio-cm under a private X
// server, driven through WebKitWebDriver) creates a collaborator and shares on the office network; headless
// Chromium plays the collaborator's browser. It opens the server through a host name mapped to 127.0.0.1,
// so the page is plain HTTP from a non-local name — an insecure context without WebCrypto, as on a phone on
// the office Wi-Fi.
//
// The collaborator joins with the invitation link, replaces the initial credentials at the first sign-in,
// creates a record that reaches the owner; saves two more while the owner's sharing is off (queued in the
// browser, banner amber) which reach the owner in order once it is back on; settles a version conflict by
// keeping its own version; and is sent back to the join screen when the owner revokes the device.
// Pictures of the join screen and of the collaborator's shell go to build/captures/collaborateur/.

import { mkdir } from 'node:fs/promises';
import { fileURLToPath } from 'node:url';
import { chromium, type Browser, type Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';

import { cliquer, creerProprietaire, saisir, texte } from './actions-fenetre';
import { bancBureau } from './banc-bureau';
import { HOTE_LAN_TEST, type SessionFenetre } from './hote-bureau-pilote';
import { ARGUMENTS_CHROMIUM } from './pages/servirPage.mjs';

const captures = fileURLToPath(new URL('../build/captures/collaborateur/', import.meta.url));

const COLLABORATEUR = { nom: 'Nadia Mbemba', identifiant: 'nadia', motDePasse: 'initial1', pin: '246810' };
const NOUVEAUX = { motDePasse: 'personnel7', pin: '135790' };
const TABLE_CONTRATS = 'contrats_social_media';
const NOM_BASE = 'velmor_com_velmor_studio_cm';

let navigateur: Browser;

beforeAll(async () => {
  navigateur = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: [...ARGUMENTS_CHROMIUM, `--host-resolver-rules=MAP ${HOTE_LAN_TEST} 127.0.0.1`],
  });
});

afterAll(async () => {
  await navigateur?.close();
});

/** Sharing on or off from the team screen; on gives the server's port, read from the badge. */
async function basculerPartage(s: SessionFenetre, actif: boolean): Promise<string> {
  await cliquer(s, 'nav-equipe');
  await cliquer(s, 'btn-toggle-wifi');
  if (!actif) {
    await s.attendreQue(`/^Partage Wi-Fi local arrêté/.test(document.querySelector('[data-testid="message-equipe"]')?.textContent ?? '')`, 30_000);
    return '';
  }
  await s.attendreQue(`/^Actif · http:\\/\\//.test(document.querySelector('[data-testid="badge-serveur-wifi"]')?.textContent ?? '')`, 30_000);
  return new URL((await texte(s, 'badge-serveur-wifi'))!.replace('Actif · ', '')).port;
}

/** The owner's contracts as stored in the window's IndexedDB: id → [name, version]. */
function contratsProprietaire(s: SessionFenetre): Promise<Record<string, [string, number]>> {
  return s.executerAsynchrone(
    `const fin = arguments[arguments.length - 1];
     const ouverture = indexedDB.open(${JSON.stringify(NOM_BASE)});
     ouverture.onsuccess = () => {
       const base = ouverture.result;
       const lecture = base.transaction(${JSON.stringify(TABLE_CONTRATS)}).objectStore(${JSON.stringify(TABLE_CONTRATS)}).getAll();
       lecture.onsuccess = () => { base.close(); fin(Object.fromEntries(lecture.result.filter((f) => !f.est_formation).map((f) => [f.id, [f.nom_client, f.version_enregistrement]]))); };
       lecture.onerror = () => fin(null);
     };
     ouverture.onerror = () => fin(null);`,
  );
}

const nomsProprietaire = async (s: SessionFenetre) =>
  Object.values(await contratsProprietaire(s))
    .map(([nom]) => nom)
    .sort();

/** The workspace's message line (it also holds an icon and a close button). */
const messageModule = (onglet: Page) => onglet.getByTestId('message-info-module').locator('span').textContent();

/** A new contract through the collaborator's form; gives the message the workspace shows. */
async function creerContrat(onglet: Page, client: string): Promise<string | null> {
  await onglet.getByTestId('nav-module1').click();
  await onglet.getByTestId('ajouter-module1').click();
  await onglet.getByTestId('champ-nom_client').fill(client);
  await onglet.getByTestId('champ-quantite').fill('2');
  await onglet.getByTestId('champ-prix_unitaire').fill('75000');
  await onglet.getByTestId('champ-montant_verse').fill('50000');
  await onglet.getByTestId('bouton-enregistrer').click();
  await onglet.getByTestId('liste-module1').waitFor();
  return messageModule(onglet);
}

/** The record as the LAN server holds it, read by the collaborator's page with its own session. */
function ficheServeur(onglet: Page, nomClient: string): Promise<Record<string, unknown> | null> {
  return onglet.evaluate(
    async ([table, nom]) => {
      const jeton = sessionStorage.getItem('velmor-wifi-secondary-token');
      const reponse = await fetch('/api/wifi/snapshot', { headers: { Authorization: `Bearer ${jeton}` }, cache: 'no-store' });
      const json = (await reponse.json()) as { tables?: Record<string, Record<string, unknown>[]> };
      return json.tables?.[table]?.find((fiche) => fiche.nom_client === nom) ?? null;
    },
    [TABLE_CONTRATS, nomClient] as const,
  );
}

/**
 * The page on a desktop, a tablet and a phone, light and dark: pictures, and nothing wider than the window
 * (a banner or a card cut on a phone is a defect even when every test passes).
 */
async function regarder(onglet: Page, nom: string): Promise<void> {
  await mkdir(captures, { recursive: true });
  const themeInitial = await onglet.evaluate(() => document.documentElement.dataset.theme ?? '');
  for (const [largeur, hauteur] of [
    [1200, 800],
    [820, 1000],
    [390, 844],
  ]) {
    await onglet.setViewportSize({ width: largeur, height: hauteur });
    for (const theme of ['clair', 'sombre']) {
      await onglet.evaluate((t) => {
        document.documentElement.dataset.theme = t;
        window.scrollTo(0, 0);
      }, theme);
      await onglet.evaluate(() => new Promise((fin) => requestAnimationFrame(() => requestAnimationFrame(fin))));
      await onglet.screenshot({ path: `${captures}${nom}-${largeur}-${theme}.png` });
      const debordements = await onglet.evaluate(() =>
        [...document.querySelectorAll('body *')]
          .filter((e) => {
            const r = e.getBoundingClientRect();
            return r.width > 1 && (r.right > window.innerWidth + 0.5 || r.left < -0.5) && !e.closest('.velmor-table-defilement, [data-testid^="liste-"]');
          })
          .map((e) => `${(e as HTMLElement).dataset.testid ?? e.className} « ${(e.textContent ?? '').slice(0, 30)} »`),
      );
      expect(debordements, `${nom} ${largeur} ${theme}`).toEqual([]);
    }
  }
  await onglet.evaluate((t) => (document.documentElement.dataset.theme = t), themeInitial);
  await onglet.setViewportSize({ width: 1200, height: 800 });
}

describe('le navigateur du collaborateur face à la fenêtre du propriétaire', () => {
  const banc = bancBureau('collaborateur');

  it('rejoint, travaille, met en attente hors ligne, arbitre un conflit et revient à l’accueil à la révocation', async () => {
    const s = await banc.ouvrir();
    await s.redimensionner(1200, 800);
    await creerProprietaire(s);

    // The owner creates the collaborator (its invitation comes with it) and shares.
    await cliquer(s, 'nav-equipe');
    await saisir(s, 'collab-nom', COLLABORATEUR.nom);
    await saisir(s, 'collab-id', COLLABORATEUR.identifiant);
    await saisir(s, 'collab-mdp', COLLABORATEUR.motDePasse);
    await saisir(s, 'collab-pin', COLLABORATEUR.pin);
    await cliquer(s, 'btn-creer-collab');
    await s.attendreQue(`document.querySelector('[data-testid="code-invitation-genere"]')`, 60_000);
    const code = (await texte(s, 'code-invitation-genere'))!;
    const port = await basculerPartage(s, true);

    const contexte = await navigateur.newContext({ viewport: { width: 1200, height: 800 } });
    const onglet = await contexte.newPage();
    const erreurs: string[] = [];
    onglet.on('pageerror', (erreur) => erreurs.push(erreur.message));
    try {
      // The invitation link: the join screen, the code already typed, no owner screen ever shown.
      await onglet.goto(`http://${HOTE_LAN_TEST}:${port}/rejoindre-equipe?invite=${code}`);
      await onglet.getByTestId('ecran-rejoindre-equipe').waitFor();
      expect(await onglet.evaluate(() => [window.isSecureContext, typeof crypto.subtle])).toEqual([false, 'undefined']);
      expect(await onglet.getByTestId('wifi-input-code').inputValue()).toBe(code);
      expect(await onglet.getByTestId('ecran-connexion').count()).toBe(0);
      expect(await onglet.getByTestId('ecran-initialisation').count()).toBe(0);
      await regarder(onglet, 'rejoindre');

      await onglet.getByTestId('btn-verifier-invitation-wifi').click();
      await onglet
        .getByTestId('bloc-personnalisation-premier-acces')
        .waitFor({ timeout: 30_000 })
        .catch(() => undefined);
      await onglet.getByTestId('form-connexion-collaborateur').waitFor();
      expect(await onglet.getByTestId('info-rejoindre').textContent()).toBe(
        `Invitation validée pour ${COLLABORATEUR.nom}. Connectez-vous et personnalisez immédiatement votre mot de passe et votre PIN.`,
      );
      await onglet.getByTestId('wifi-login-mdp').fill(COLLABORATEUR.motDePasse);
      await onglet.getByTestId('wifi-login-pin').fill(COLLABORATEUR.pin);
      await onglet.getByTestId('wifi-new-mdp').fill(NOUVEAUX.motDePasse);
      await onglet.getByTestId('wifi-new-mdp-confirm').fill(NOUVEAUX.motDePasse);
      await onglet.getByTestId('wifi-new-pin').fill(NOUVEAUX.pin);
      await onglet.getByTestId('wifi-new-pin-confirm').fill(NOUVEAUX.pin);
      // The hashes run in JavaScript here (no WebCrypto): the button says so meanwhile. Its texts are
      // noted as they change, since the sign-in may be over before a read could catch the busy one.
      await onglet.evaluate(() => {
        const textes: string[] = [];
        (window as unknown as { textesBouton: string[] }).textesBouton = textes;
        new MutationObserver(() => {
          const bouton = document.querySelector('[data-testid="btn-connexion-collaborateur-wifi"]');
          if (bouton) textes.push(bouton.textContent ?? '');
        }).observe(document.body, { subtree: true, childList: true, characterData: true });
      });
      await onglet.getByTestId('btn-connexion-collaborateur-wifi').click();
      const banniere = onglet.getByTestId('banniere-wifi-secondaire');
      await banniere.waitFor({ timeout: 90_000 });
      expect(await onglet.evaluate(() => (window as unknown as { textesBouton: string[] }).textesBouton)).toContain('Authentification sécurisée...');
      expect(await banniere.textContent()).toContain(`Connecté au Wi-Fi équipe · ${COLLABORATEUR.nom}`);
      await regarder(onglet, 'accueil');

      // A record created in the browser reaches the owner's window through the server.
      expect(await creerContrat(onglet, 'Client du Wi-Fi équipe')).toBe('Enregistrement créé avec succès.');
      await expect.poll(() => nomsProprietaire(s), { timeout: 20_000 }).toEqual(['Client du Wi-Fi équipe']);

      // Sharing off: two saves are queued in the browser and shown as applied.
      await basculerPartage(s, false);
      const horsLigne = 'Hors ligne : opération mise en brouillon local et sera synchronisée au retour du Wi-Fi.';
      expect(await creerContrat(onglet, 'Brouillon hors ligne 1')).toBe(horsLigne);
      expect(await creerContrat(onglet, 'Brouillon hors ligne 2')).toBe(horsLigne);
      await expect.poll(() => onglet.getByTestId('compteur-brouillons-wifi').textContent()).toContain('2 opération(s) en attente');
      expect(await banniere.textContent()).toContain('Hors ligne (brouillons locaux actifs)');
      expect(await banniere.evaluate((e) => getComputedStyle(e).backgroundColor)).toBe('rgb(180, 83, 9)');
      await expect.poll(() => onglet.getByTestId('liste-module1').getByRole('row').count()).toBe(4);
      await onglet.screenshot({ path: `${captures}hors-ligne.png` });

      // Sharing back on the same port: the queue drains in order, the owner holds both, signed by the
      // collaborator in the journal.
      expect(await basculerPartage(s, true)).toBe(port);
      await expect.poll(() => onglet.getByTestId('compteur-brouillons-wifi').count(), { timeout: 30_000 }).toBe(0);
      expect(await banniere.evaluate((e) => getComputedStyle(e).backgroundColor)).toBe('rgb(29, 63, 145)');
      await expect.poll(() => nomsProprietaire(s), { timeout: 20_000 }).toEqual(['Brouillon hors ligne 1', 'Brouillon hors ligne 2', 'Client du Wi-Fi équipe']);
      const premier = await ficheServeur(onglet, 'Brouillon hors ligne 1');
      const second = await ficheServeur(onglet, 'Brouillon hors ligne 2');
      expect(String(premier?.modifie_le) < String(second?.modifie_le)).toBe(true);
      await cliquer(s, 'nav-journal');
      for (const fiche of [premier, second]) {
        await s.attendreQue(
          `[...document.querySelectorAll('[data-testid="ecran-journal"] tbody tr')].some((l) => l.cells[1].textContent === 'nadia' && l.cells[2].textContent === 'CREATION' && l.cells[3].textContent.includes(${JSON.stringify(fiche?.id)}))`,
          15_000,
        );
      }

      // The same record changed on both sides: the browser opens its form first, the owner saves, then the
      // browser saves over an older version.
      await onglet.getByTestId('nav-module1').click();
      await onglet.getByTestId('liste-module1').getByRole('row').filter({ hasText: 'Brouillon hors ligne 2' }).getByTestId('modifier-ligne-module1').click();
      await onglet.getByTestId('champ-nom_client').fill('Version du collaborateur');
      await cliquer(s, 'nav-module1');
      await s.attendreQue(`document.querySelector('[data-testid="liste-module1"]')?.textContent.includes('Brouillon hors ligne 2')`);
      await s.executer(
        `const ligne = [...document.querySelectorAll('[data-testid="liste-module1"] tr')].find((l) => l.textContent.includes('Brouillon hors ligne 2'));
         ligne.querySelector('[data-testid="modifier-ligne-module1"]').click();`,
      );
      await saisir(s, 'champ-nom_client', 'Version du propriétaire');
      await cliquer(s, 'bouton-enregistrer');
      await expect.poll(() => ficheServeur(onglet, 'Version du propriétaire'), { timeout: 20_000 }).not.toBeNull();
      const versionProprietaire = Number((await ficheServeur(onglet, 'Version du propriétaire'))?.version_enregistrement);

      await onglet.getByTestId('bouton-enregistrer').click();
      const dialogue = onglet.getByTestId('modal-conflits-sync');
      await dialogue.waitFor();
      const ligneClient = await dialogue.locator('tr[data-champ="nom_client"]').textContent();
      expect(ligneClient).toContain('Version du collaborateur');
      expect(ligneClient).toContain('Version du propriétaire');
      await onglet.screenshot({ path: `${captures}conflit.png` });
      await onglet.getByTestId('conflit-garder-local').click();
      await dialogue.waitFor({ state: 'detached' });

      // The owner's record takes the collaborator's values, with a higher version.
      await expect
        .poll(async () => Object.values(await contratsProprietaire(s)).find(([nom]) => nom === 'Version du collaborateur')?.[1] ?? 0, { timeout: 20_000 })
        .toBeGreaterThan(versionProprietaire);
      expect(await nomsProprietaire(s)).not.toContain('Version du propriétaire');

      // The owner revokes the device: the browser returns to the join screen with the reason.
      await cliquer(s, 'nav-equipe');
      await cliquer(s, 'btn-revoquer-appareil');
      await onglet.getByTestId('ecran-rejoindre-equipe').waitFor({ timeout: 20_000 });
      expect((await onglet.getByTestId('erreur-rejoindre').textContent())?.trim()).not.toBe('');
      expect(await onglet.evaluate(() => sessionStorage.getItem('velmor-wifi-secondary-token'))).toBeNull();
      expect(erreurs).toEqual([]);
    } catch (erreur) {
      // What the collaborator saw when the scenario stopped.
      await mkdir(captures, { recursive: true });
      await onglet.screenshot({ path: `${captures}echec.png` }).catch(() => undefined);
      throw erreur;
    } finally {
      await contexte.close();
    }
    await banc.fermer(s);
  }, 420_000);
});
