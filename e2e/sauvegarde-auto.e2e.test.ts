// The automatic encrypted backups in the real desktop window (build/velmor-studio-cm under a private X
// server, driven through WebKitWebDriver), with isolated Documents and data folders:
//   - the owner turns them on with a passphrase and a folder under the scenario's folder: a first backup
//     is written at once, the key file sits in the local data folder with mode 0600 and holds no
//     passphrase; a record created, then the session locked: a new backup appears that Node's own
//     PBKDF2 and AES-256-GCM open with the passphrase, holding the new record;
//   - a folder whose path goes through a regular file (the processes run as root, so a folder without
//     write permission would not fail): the home dashboard shows the failure, still after a restart, and
//     a later backup that succeeds clears it;
//   - a record created, then SIGTERM to the application: a last backup is written before it exits.
// Pictures of the card and of the home alert go to build/captures/sauvegarde-auto/ (not committed).

import { createDecipheriv, pbkdf2Sync } from 'node:crypto';
import { mkdir, readdir, readFile, rm, stat, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';

import { cliquer, entrerProprietaire, saisir } from './actions-fenetre';
import { bancBureau, BINAIRE } from './banc-bureau';
import type { SessionFenetre } from './hote-bureau-pilote';
import { attendreDessin, choisirTheme, debordements, redimensionner, TAILLES, THEMES } from './tailles-fenetre';

const captures = fileURLToPath(new URL('../build/captures/sauvegarde-auto/', import.meta.url));
const PHRASE = 'Clé d’été — 2026 !';
const MOTIF_FICHIER = /^VELMOR-auto-\d{4}-\d{2}-\d{2}_\d{2}-\d{2}-\d{2}\.json$/;

interface Enveloppe {
  iterations: number;
  sel: number[];
  iv: number[];
  donnees: number[];
}

/** Opens an envelope with Node's own primitives: the payload, or an exception. */
function ouvrirEnveloppe(enveloppe: Enveloppe, phrase: string): Record<string, unknown[]> {
  const cle = pbkdf2Sync(Buffer.from(phrase, 'utf8'), Buffer.from(enveloppe.sel), enveloppe.iterations, 32, 'sha256');
  const donnees = Buffer.from(enveloppe.donnees);
  const dechiffreur = createDecipheriv('aes-256-gcm', cle, Buffer.from(enveloppe.iv));
  dechiffreur.setAuthTag(donnees.subarray(donnees.length - 16));
  const clair = Buffer.concat([dechiffreur.update(donnees.subarray(0, donnees.length - 16)), dechiffreur.final()]);
  return JSON.parse(clair.toString('utf8'));
}

async function sauvegardes(dossier: string): Promise<string[]> {
  return (await readdir(dossier).catch(() => [] as string[])).filter((nom) => MOTIF_FICHIER.test(nom)).sort();
}

/** The payload of the newest automatic backup in `dossier`, opened with the passphrase. */
async function derniereSauvegarde(dossier: string): Promise<{ nom: string; charge: Record<string, unknown[]> }> {
  const noms = await sauvegardes(dossier);
  const nom = noms[noms.length - 1];
  return { nom, charge: ouvrirEnveloppe(JSON.parse(await readFile(join(dossier, nom), 'utf8')), PHRASE) };
}

const clients = (charge: Record<string, unknown[]>) => charge.contrats_social_media.map((fiche) => (fiche as { nom_client?: string }).nom_client);

/** The card's state once read: the form (off) or the buttons (on). */
async function etatCarte(s: SessionFenetre): Promise<'active' | 'inactive'> {
  await s.attendreQue(`document.querySelector('[data-testid="input-phrase-auto"], [data-testid="btn-desactiver-sauvegardes-auto"]')`);
  return (await s.executer<boolean>(`return Boolean(document.querySelector('[data-testid="input-phrase-auto"]'));`)) ? 'inactive' : 'active';
}

async function messageParametres(s: SessionFenetre, attendu: RegExp): Promise<string> {
  await s.attendreQue(`${attendu.toString()}.test(document.querySelector('[data-testid="message-parametres"] span')?.textContent ?? '')`, 60_000);
  return s.executer<string>(`return document.querySelector('[data-testid="message-parametres"] span').textContent;`);
}

async function ecranParametres(s: SessionFenetre): Promise<void> {
  await cliquer(s, 'bouton-parametres');
  await s.attendreQue(`document.querySelector('[data-testid="carte-sauvegardes-auto"]')`);
}

async function accueil(s: SessionFenetre): Promise<void> {
  await cliquer(s, 'nav-accueil');
  await s.attendreQue(`document.querySelector('[data-testid="tableau-de-bord"]')`);
}

/** Turns the backups on into `dossier`; the first one is under way or done when this returns. */
async function activer(s: SessionFenetre, dossier: string): Promise<string> {
  await ecranParametres(s);
  await s.attendreQue(`document.querySelector('[data-testid="input-dossier-auto"]')?.value !== ''`);
  await saisir(s, 'input-phrase-auto', PHRASE);
  await saisir(s, 'input-phrase-auto-confirmation', PHRASE);
  await saisir(s, 'input-dossier-auto', dossier);
  await cliquer(s, 'btn-activer-sauvegardes-auto');
  return messageParametres(s, /^Sauvegardes automatiques activées\. /);
}

async function creerContrat(s: SessionFenetre, client: string): Promise<void> {
  await cliquer(s, 'nav-module1');
  await cliquer(s, 'ajouter-module1');
  await saisir(s, 'champ-nom_client', client);
  await saisir(s, 'champ-quantite', '1');
  await saisir(s, 'champ-prix_unitaire', '75000');
  await saisir(s, 'champ-montant_verse', '0');
  await cliquer(s, 'bouton-enregistrer');
  await s.attendreQue(
    `/^Enregistrement créé avec succès\\.$/.test(document.querySelector('[data-testid="message-info-module"] span')?.textContent ?? '')`,
    60_000,
  );
}

/** The application's process of this scenario: the bench's binary started with the scenario's data folder. */
async function processusApplication(donneesLocales: string): Promise<number> {
  const trouves: number[] = [];
  for (const entree of await readdir('/proc')) {
    if (!/^\d+$/.test(entree)) continue;
    try {
      const ligne = (await readFile(`/proc/${entree}/cmdline`, 'utf8')).split('\0')[0];
      if (ligne !== BINAIRE) continue;
      const env = (await readFile(`/proc/${entree}/environ`, 'utf8')).split('\0');
      if (env.includes(`LOCALAPPDATA=${donneesLocales}`)) trouves.push(Number(entree));
    } catch {
      // a process that ended meanwhile
    }
  }
  if (trouves.length !== 1) throw new Error(`processus de l'application introuvable (${trouves.length})`);
  return trouves[0];
}

async function termine(pid: number): Promise<boolean> {
  try {
    const etat = await readFile(`/proc/${pid}/stat`, 'utf8');
    return / Z /.test(etat);
  } catch {
    return true;
  }
}

/** Pictures of the screen at the three sizes, light and dark, after `montrer` puts the part in view. */
async function photographier(s: SessionFenetre, nom: string, montrer: string): Promise<string[]> {
  await mkdir(captures, { recursive: true });
  const defauts: string[] = [];
  for (const theme of THEMES) {
    // The theme button is in the desktop header only.
    await redimensionner(s, 1200, 800);
    await choisirTheme(s, theme);
    for (const [taille, largeur, hauteur] of TAILLES) {
      await redimensionner(s, largeur, hauteur);
      await s.executer(montrer);
      await attendreDessin(s);
      await writeFile(join(captures, `${nom}-${taille}-${theme}.png`), await s.capture());
      // Nothing of the card or the alert outside the window or its box.
      for (const partie of ['carte-sauvegardes-auto', 'alerte-sauvegarde-auto']) {
        if (await s.executer<boolean>(`return Boolean(document.querySelector('[data-testid="${partie}"]'));`)) {
          defauts.push(...(await debordements(s, `[data-testid="${partie}"]`)).map((d) => `${taille} ${theme} ${d}`));
        }
      }
    }
  }
  await s.redimensionner(1200, 800);
  return defauts;
}

describe('sauvegardes automatiques dans la fenêtre de bureau', () => {
  const banc = bancBureau('sauvegarde-auto');
  const donneesLocales = () => join(banc.racine, 'donnees-locales');

  async function dansFenetre(parcours: (s: SessionFenetre) => Promise<void>): Promise<void> {
    const s = await banc.ouvrir();
    try {
      await s.redimensionner(1200, 800);
      await parcours(s);
    } finally {
      await banc.fermer(s).catch(() => undefined);
    }
  }

  it(
    'active les sauvegardes, garde la clé en 0600 sans la phrase, et écrit une sauvegarde au verrouillage après un changement',
    () =>
      dansFenetre(async (s) => {
        await entrerProprietaire(s);
        const dossier = join(banc.racine, 'Sauvegardes auto');
        const activation = await activer(s, dossier);
        expect(activation).toMatch(
          /^Sauvegardes automatiques activées\. Dernière sauvegarde automatique : \d{2}\/\d{2}\/\d{4} à \d{2}:\d{2} — VELMOR-auto-.+\.json$/,
        );
        const [premiere] = await sauvegardes(dossier);
        expect(activation.endsWith(premiere)).toBe(true);
        expect(await s.executer<string>(`return document.querySelector('[data-testid="statut-sauvegarde-auto"]').textContent;`)).toBe(
          activation.replace('Sauvegardes automatiques activées. ', ''),
        );

        const cheminCle = join(donneesLocales(), 'VELMOR', 'sauvegarde-auto.json');
        expect((await stat(cheminCle)).mode & 0o777).toBe(0o600);
        const cle = await readFile(cheminCle, 'utf8');
        expect(Object.keys(JSON.parse(cle))).toEqual(['version', 'cle', 'sel', 'iterations', 'dossier']);
        expect(JSON.parse(cle)).toMatchObject({ iterations: 600000, dossier });
        for (const forme of [PHRASE, Buffer.from(PHRASE).toString('hex'), Buffer.from(PHRASE).toString('base64'), 'été']) expect(cle).not.toContain(forme);

        await creerContrat(s, 'Client après activation');
        // A second apart at least, so that the lock's file has its own name.
        await new Promise((fin) => setTimeout(fin, 1100));
        await cliquer(s, 'bouton-verrouiller');
        await s.attendreQue(`document.querySelector('[data-testid="ecran-connexion"]')`);
        await expect.poll(async () => (await sauvegardes(dossier)).some((nom) => nom > premiere), { timeout: 60_000 }).toBe(true);
        const { nom, charge } = await derniereSauvegarde(dossier);
        expect(clients(charge)).toContain('Client après activation');
        // Same day: the rotation keeps the newest file of the day only.
        expect(await sauvegardes(dossier)).toEqual([nom]);
      }),
    300_000,
  );

  it("montre l'échec sur l'accueil quand le dossier passe par un fichier, même après un redémarrage, jusqu'à une sauvegarde réussie", async () => {
    const fichierOrdinaire = join(banc.racine, 'pas-un-dossier');
    const dossier = join(fichierOrdinaire, 'Sauvegardes');
    await dansFenetre(async (s) => {
      await entrerProprietaire(s);
      await writeFile(fichierOrdinaire, 'un fichier, pas un dossier');
      await ecranParametres(s);
      if ((await etatCarte(s)) === 'active') {
        await cliquer(s, 'btn-desactiver-sauvegardes-auto');
        await messageParametres(s, /^Sauvegardes automatiques désactivées/);
      }
      expect(
        await photographier(s, 'carte-formulaire', `document.querySelector('[data-testid="carte-sauvegardes-auto"]').scrollIntoView({ block: 'start' });`),
      ).toEqual([]);
      const message = await activer(s, dossier);
      expect(message).toMatch(/^Sauvegardes automatiques activées\. Échec de la sauvegarde automatique du .+ : .+ \(dossier « .+ »\)\.$/);
      expect(
        await photographier(s, 'carte-echec', `document.querySelector('[data-testid="carte-sauvegardes-auto"]').scrollIntoView({ block: 'start' });`),
      ).toEqual([]);
      await accueil(s);
      const alerte = await s.executer<string>(`return document.querySelector('[data-testid="alerte-sauvegarde-auto"]')?.textContent ?? '';`);
      expect(alerte).toMatch(/^Sauvegarde automatique en échec \(.+\) : .+ \(dossier « .+\/pas-un-dossier\/Sauvegardes »\)\. Vos dernières modifications/);
      expect(await photographier(s, 'accueil-alerte', `window.scrollTo(0, 0);`)).toEqual([]);
    });

    // A restart keeps the alert; once the folder can be made, the next backup clears it.
    await dansFenetre(async (s) => {
      await entrerProprietaire(s);
      await s.attendreQue(`document.querySelector('[data-testid="alerte-sauvegarde-auto"]')`);
      await rm(fichierOrdinaire);
      await ecranParametres(s);
      await cliquer(s, 'btn-sauvegarde-auto-maintenant');
      await messageParametres(s, /^Dernière sauvegarde automatique : /);
      await accueil(s);
      expect(await s.executer<boolean>(`return Boolean(document.querySelector('[data-testid="alerte-sauvegarde-auto"]'));`)).toBe(false);
      expect(await sauvegardes(dossier)).toHaveLength(1);
      await ecranParametres(s);
      expect(
        await photographier(s, 'carte-active', `document.querySelector('[data-testid="carte-sauvegardes-auto"]').scrollIntoView({ block: 'start' });`),
      ).toEqual([]);
    });
  }, 300_000);

  it(
    "écrit une dernière sauvegarde quand l'application reçoit SIGTERM après un changement",
    () =>
      dansFenetre(async (s) => {
        await entrerProprietaire(s);
        await ecranParametres(s);
        const dossier = join(banc.racine, 'Sauvegardes à la fermeture');
        if ((await etatCarte(s)) === 'active') {
          await cliquer(s, 'btn-desactiver-sauvegardes-auto');
          await messageParametres(s, /^Sauvegardes automatiques désactivées/);
        }
        await activer(s, dossier);
        const avant = await sauvegardes(dossier);
        expect(avant).toHaveLength(1);
        await new Promise((fin) => setTimeout(fin, 1100));
        await creerContrat(s, 'Client juste avant la fermeture');
        const pid = await processusApplication(donneesLocales());
        process.kill(pid, 'SIGTERM');
        await expect.poll(() => termine(pid), { timeout: 40_000 }).toBe(true);
        const apres = await sauvegardes(dossier);
        expect(apres[apres.length - 1] > (avant[avant.length - 1] ?? '')).toBe(true);
        expect(clients((await derniereSauvegarde(dossier)).charge)).toContain('Client juste avant la fermeture');
      }),
    300_000,
  );
});
