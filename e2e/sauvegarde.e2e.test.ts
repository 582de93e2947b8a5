// The encrypted backup and the settings screen in the real desktop window (build/velmor-studio-cm under a
// private X server, driven through WebKitWebDriver), with its isolated Documents folder:
//   - the owner exports a backup under a passphrase; the file the host wrote is an envelope that Node's own
//     PBKDF2 and AES-256-GCM open, and it holds the records exactly as the window's store had them;
//   - records are changed, deleted and added, the profile renamed and a collaborator account created; a
//     wrong passphrase is refused and changes nothing; the right one puts the records and the profile back
//     as they were at the backup, leaves the account in place, and the journal still verifies;
//   - a logo chosen in the settings ends up as an image in a record sheet's PDF (read with poppler-utils);
//   - the settings screen at desktop, tablet and phone widths, light and dark: nothing sticks out.
// The backup file is handed to the restore picker as a chosen file would be (the native file chooser
// cannot be driven). Pictures go to build/captures/parametres/ (not committed).

import { createDecipheriv, pbkdf2Sync } from 'node:crypto';
import { execFile } from 'node:child_process';
import { mkdir, readFile, writeFile } from 'node:fs/promises';
import { basename, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { describe, expect, it } from 'vitest';

import { ecrirePng } from '../bench/sauvegarde/png';
import { attendreTexte, cliquer, PIN, saisir, texte } from './actions-fenetre';
import { bancBureau } from './banc-bureau';
import type { SessionFenetre } from './hote-bureau-pilote';
import { debordements as debordementsSous } from './tailles-fenetre';

const executer = promisify(execFile);
const captures = fileURLToPath(new URL('../build/captures/parametres/', import.meta.url));

const NOM_BASE = 'velmor_com_velmor_studio_cm';
const TABLES = ['contrats_social_media', 'calendrier_editorial_cm', 'campagnes_ads_cm', 'marques_partenaires_cm', 'caisse_studio_cm'];
// Typed as is: accents and a dash check that the passphrase's UTF-8 bytes are what the key is made from.
const PHRASE = 'Clé d’été — 2026 !';
const PHRASE_VOISINE = 'Clé d’été — 2027 !';
const MESSAGE_REFUS = 'Phrase secrète incorrecte ou fichier de sauvegarde invalide.';
const PROPRIETAIRE = 'Mireille';
const COLLABORATEUR = { nom: 'Nadia Mbemba', identifiant: 'nadia', motDePasse: 'initial1', pin: '246810' };

type Fiche = Record<string, unknown>;
interface Base {
  modules: Record<string, Fiche[]>;
  structure: Record<string, unknown> | null;
  comptes: string[];
  journal: Fiche[];
}

/** What the window's store holds: the module tables, the stored profile, the accounts, the journal. */
function lireBase(s: SessionFenetre): Promise<Base> {
  return s.executerAsynchrone(
    `const [nomBase, tables, fin] = arguments;
     const ouverture = indexedDB.open(nomBase);
     ouverture.onerror = () => fin(null);
     ouverture.onsuccess = () => {
       const base = ouverture.result;
       const t = base.transaction([...tables, 'parametres', 'comptes', 'journal']);
       const resultat = { modules: {}, structure: null, comptes: [], journal: [] };
       for (const table of tables) t.objectStore(table).getAll().onsuccess = (e) => { resultat.modules[table] = e.target.result; };
       t.objectStore('parametres').get('structure').onsuccess = (e) => { resultat.structure = e.target.result?.valeur ?? null; };
       t.objectStore('comptes').getAll().onsuccess = (e) => { resultat.comptes = e.target.result.map((c) => c.identifiant); };
       t.objectStore('journal').getAll().onsuccess = (e) => { resultat.journal = e.target.result; };
       t.oncomplete = () => { base.close(); fin(resultat); };
       t.onerror = () => fin(null);
     };`,
    NOM_BASE,
    TABLES,
  );
}

/**
 * The owner's first start with the example records, or the owner's unlock on a later start (the account
 * is chosen: once a collaborator exists, the list may start on either account).
 */
async function entrer(s: SessionFenetre): Promise<void> {
  await s.attendreQue(`document.querySelector('[data-testid="ecran-initialisation"], [data-testid="ecran-connexion"]')`, 60_000);
  if (await s.executer<boolean>(`return Boolean(document.querySelector('[data-testid="ecran-connexion"]'));`)) {
    await saisir(s, 'login-identifiant', PROPRIETAIRE);
    await saisir(s, 'login-pin', PIN);
    await cliquer(s, 'bouton-deverrouiller');
    await s.attendreQue(`document.querySelector('[data-testid="tableau-de-bord"]')`);
    return;
  }
  await saisir(s, 'champ-identifiant', PROPRIETAIRE);
  await saisir(s, 'champ-pin', PIN);
  await cliquer(s, 'bouton-creer-proprietaire');
  await cliquer(s, 'charger-exemples-accueil');
  await attendreTexte(s, 'kpi-total-fiches', '15');
}

async function ecranParametres(s: SessionFenetre): Promise<void> {
  await cliquer(s, 'bouton-parametres');
  await s.attendreQue(`document.querySelector('[data-testid="ecran-parametres"]')`);
}

/** The settings screen's message (the box also holds its "Fermer" button) once it matches `attendu`. */
async function messageParametres(s: SessionFenetre, attendu: RegExp): Promise<string> {
  await s.attendreQue(`${attendu.toString()}.test(document.querySelector('[data-testid="message-parametres"] span')?.textContent ?? '')`, 60_000);
  return s.executer<string>(`return document.querySelector('[data-testid="message-parametres"] span').textContent;`);
}

/** Puts a file in a file input as the user's choice would, then lets the page react to it. */
async function choisirFichier(s: SessionFenetre, testId: string, nom: string, type: string, contenuBase64: string): Promise<void> {
  await s.attendreQue(`document.querySelector('[data-testid="${testId}"]')`);
  await s.executer(
    `const [id, nom, type, base64] = arguments;
     const octets = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
     const champ = document.querySelector('[data-testid="' + id + '"]');
     const choix = new DataTransfer();
     choix.items.add(new File([octets], nom, { type }));
     champ.files = choix.files;
     champ.dispatchEvent(new Event('change', { bubbles: true }));`,
    testId,
    nom,
    type,
    contenuBase64,
  );
}

/** The passphrase dialog: type, confirm. */
async function soumettrePhrase(s: SessionFenetre, phrase: string): Promise<void> {
  await s.attendreQue(`document.querySelector('[data-testid="modal-sauvegarde"]')`);
  await saisir(s, 'input-phrase-sauvegarde', phrase);
  await cliquer(s, 'confirmer-sauvegarde');
}

/** Opens an envelope with Node's own primitives: the payload, or an exception. */
function ouvrirEnveloppe(enveloppe: { iterations: number; sel: number[]; iv: number[]; donnees: number[] }, phrase: string): Record<string, unknown> {
  const cle = pbkdf2Sync(Buffer.from(phrase, 'utf8'), Buffer.from(enveloppe.sel), enveloppe.iterations, 32, 'sha256');
  const donnees = Buffer.from(enveloppe.donnees);
  const dechiffreur = createDecipheriv('aes-256-gcm', cle, Buffer.from(enveloppe.iv));
  dechiffreur.setAuthTag(donnees.subarray(donnees.length - 16));
  const clair = Buffer.concat([dechiffreur.update(donnees.subarray(0, donnees.length - 16)), dechiffreur.final()]);
  return JSON.parse(clair.toString('utf8')) as Record<string, unknown>;
}

async function messageModule(s: SessionFenetre, attendu: RegExp): Promise<string> {
  await s.attendreQue(`${attendu.toString()}.test(document.querySelector('[data-testid="message-info-module"] span')?.textContent ?? '')`, 60_000);
  return s.executer<string>(`return document.querySelector('[data-testid="message-info-module"] span').textContent;`);
}

/** Opens the first record of the module's list in its sheet. */
async function ouvrirPremiereFiche(s: SessionFenetre, moduleId: string): Promise<void> {
  await cliquer(s, `nav-${moduleId}`);
  await s.attendreQue(`document.querySelector('[data-testid="liste-${moduleId}"] button[aria-label^="Ouvrir "]')`);
  await s.executer(`document.querySelector('[data-testid="liste-${moduleId}"] button[aria-label^="Ouvrir "]').click();`);
  await s.attendreQue(`document.querySelector('[data-testid="fiche-${moduleId}"]')`);
}

describe('sauvegarde chiffrée et paramètres dans la fenêtre de bureau', () => {
  const banc = bancBureau('sauvegarde');

  /** A window at the desktop size, past the first start or the unlock; closed even when the test fails. */
  async function dansFenetre(parcours: (s: SessionFenetre) => Promise<void>): Promise<void> {
    const s = await banc.ouvrir();
    try {
      await s.redimensionner(1200, 800);
      await entrer(s);
      await parcours(s);
    } finally {
      await banc.fermer(s);
    }
  }

  it(
    "exporte une sauvegarde, refuse une phrase voisine, puis remet les fiches et l'identité de la sauvegarde sans toucher aux comptes",
    () =>
      dansFenetre(async (s) => {
        // The identity at the time of the backup.
        await ecranParametres(s);
        await saisir(s, 'param-nom-org', 'Studio Kanza');
        await cliquer(s, 'btn-sauver-structure');
        await messageParametres(s, /^Identité et préférences documentaires enregistrées\.$/);
        const aLaSauvegarde = await lireBase(s);
        const fiches = TABLES.reduce((total, table) => total + aLaSauvegarde.modules[table].length, 0);

        // Export: the file lands in the isolated Documents folder under its dated name.
        const avant = Date.now();
        await cliquer(s, 'btn-exporter-sauvegarde');
        await s.attendreQue(`document.querySelector('[data-testid="modal-sauvegarde"]')`);
        await mkdir(captures, { recursive: true });
        await writeFile(join(captures, 'dialogue-sauvegarde.png'), await s.capture());
        await soumettrePhrase(s, PHRASE);
        const exporte = await messageParametres(s, /^Sauvegarde chiffrée AES-256-GCM créée\. /);
        const apres = Date.now();
        const chemin = /^Sauvegarde chiffrée AES-256-GCM créée\. Fichier enregistré dans : (.+)$/.exec(exporte)?.[1] ?? '';
        expect(chemin.startsWith(join(banc.racine, 'profil', 'Documents') + '/'), exporte).toBe(true);
        const instant = Number(/^scp-sauvegarde-(\d+)\.velmor\.json$/.exec(basename(chemin))?.[1]);
        expect(instant).toBeGreaterThanOrEqual(avant);
        expect(instant).toBeLessThanOrEqual(apres);
        expect(await s.executer<boolean>(`return Boolean(document.querySelector('[data-testid="modal-sauvegarde"]'));`)).toBe(false);

        // The envelope: its fields in order, two-space indentation, and a payload only the passphrase opens.
        const contenu = await readFile(chemin, 'utf8');
        const enveloppe = JSON.parse(contenu);
        expect(contenu.trimEnd()).toBe(JSON.stringify(enveloppe, null, 2));
        expect(Object.keys(enveloppe)).toEqual(['version', 'algorithme', 'kdf', 'iterations', 'sel', 'iv', 'donnees']);
        expect(enveloppe).toMatchObject({ version: 1, algorithme: 'AES-256-GCM', kdf: 'PBKDF2-SHA-256', iterations: 600000 });
        expect([enveloppe.sel.length, enveloppe.iv.length]).toEqual([16, 12]);
        const charge = ouvrirEnveloppe(enveloppe, PHRASE);
        expect(Object.keys(charge)).toEqual(['application', 'exporte_le', 'structure', ...TABLES]);
        expect(charge.application).toBe('com.velmor.studio_cm');
        expect(Date.parse(String(charge.exporte_le))).toBeGreaterThanOrEqual(avant);
        expect(charge.structure).toMatchObject({ nomOrganisme: 'Studio Kanza' });
        for (const table of TABLES) expect(charge[table], table).toEqual(aLaSauvegarde.modules[table]);

        // After the backup: the identity renamed, a contract changed, one added, a post deleted, an account.
        await saisir(s, 'param-nom-org', 'Nom après la sauvegarde');
        await cliquer(s, 'btn-sauver-structure');
        await messageParametres(s, /^Identité et préférences documentaires enregistrées\.$/);
        await cliquer(s, 'nav-module1');
        await cliquer(s, 'modifier-ligne-module1');
        await saisir(s, 'champ-nom_client', 'Client changé après la sauvegarde');
        await cliquer(s, 'bouton-enregistrer');
        await messageModule(s, /^Modifications enregistrées\.$/);
        await cliquer(s, 'ajouter-module1');
        await saisir(s, 'champ-nom_client', 'Client arrivé après la sauvegarde');
        await saisir(s, 'champ-quantite', '2');
        await saisir(s, 'champ-prix_unitaire', '50000');
        await saisir(s, 'champ-montant_verse', '50000');
        await cliquer(s, 'bouton-enregistrer');
        await messageModule(s, /^Enregistrement créé avec succès\.$/);
        const postes = aLaSauvegarde.modules.calendrier_editorial_cm.length;
        await ouvrirPremiereFiche(s, 'module2');
        await cliquer(s, 'supprimer-fiche-module2');
        await cliquer(s, 'confirmer-suppression');
        await expect.poll(async () => (await lireBase(s)).modules.calendrier_editorial_cm.length, { timeout: 30_000 }).toBe(postes - 1);

        await cliquer(s, 'nav-equipe');
        await saisir(s, 'collab-nom', COLLABORATEUR.nom);
        await saisir(s, 'collab-id', COLLABORATEUR.identifiant);
        await saisir(s, 'collab-mdp', COLLABORATEUR.motDePasse);
        await saisir(s, 'collab-pin', COLLABORATEUR.pin);
        await cliquer(s, 'btn-creer-collab');
        await s.attendreQue(`/^Collaborateur créé/.test(document.querySelector('[data-testid="message-equipe"]')?.textContent ?? '')`, 60_000);
        const avantRestauration = await lireBase(s);
        expect(avantRestauration.comptes).toContain(COLLABORATEUR.identifiant);

        // A passphrase one character away: refused in the dialog, which stays open, and nothing written.
        await ecranParametres(s);
        await choisirFichier(s, 'input-restaurer-sauvegarde', basename(chemin), 'application/json', Buffer.from(contenu).toString('base64'));
        await soumettrePhrase(s, PHRASE_VOISINE);
        await attendreTexte(s, 'erreur-sauvegarde', MESSAGE_REFUS);
        const apresRefus = await lireBase(s);
        expect(apresRefus.modules).toEqual(avantRestauration.modules);
        expect(apresRefus.structure).toEqual(avantRestauration.structure);
        expect(apresRefus.journal).toHaveLength(avantRestauration.journal.length);

        // The right one: typing clears the error; the records come back exactly as they were backed up.
        await saisir(s, 'input-phrase-sauvegarde', PHRASE);
        await s.attendreQue(`!document.querySelector('[data-testid="erreur-sauvegarde"]')`);
        await cliquer(s, 'confirmer-sauvegarde');
        expect(await messageParametres(s, /^Sauvegarde restaurée/)).toBe(`Sauvegarde restaurée : 5 module(s), ${fiches} fiche(s).`);
        expect(await s.executer<boolean>(`return Boolean(document.querySelector('[data-testid="modal-sauvegarde"]'));`)).toBe(false);
        const restauree = await lireBase(s);
        expect(restauree.modules).toEqual(aLaSauvegarde.modules);
        expect(restauree.structure).toMatchObject({ nomOrganisme: 'Studio Kanza' });
        expect(restauree.comptes).toEqual(avantRestauration.comptes);
        // The profile in memory is the restored one too.
        expect(await s.executer<string>(`return document.querySelector('[data-testid="param-nom-org"]').value;`)).toBe('Studio Kanza');
        const entrees = restauree.journal.filter((e) => e.action === 'RESTAURATION_SAUVEGARDE');
        expect(entrees.map((e) => [e.utilisateur, e.cible, e.details])).toEqual([[PROPRIETAIRE, 'base_locale', `tables=5;lignes=${fiches}`]]);
        expect(restauree.journal).toHaveLength(avantRestauration.journal.length + 1);

        // The chained journal still verifies, and lists the restore.
        await cliquer(s, 'nav-journal');
        await cliquer(s, 'btn-verifier-journal');
        await s.attendreQue(`document.querySelector('[data-testid="resultat-journal"]')`);
        expect(await texte(s, 'resultat-journal')).toMatch(/^Chaîne SHA-256 intacte/);
        expect(await texte(s, 'ecran-journal')).toContain('RESTAURATION_SAUVEGARDE');
      }),
    300_000,
  );

  it(
    "met le logo importé dans les paramètres sur le PDF d'une fiche",
    () =>
      dansFenetre(async (s) => {
        await ecranParametres(s);
        const logo = ecrirePng(64, 32, (x, y) => [x * 4, 80 + y * 4, 200 - x * 2]);
        await choisirFichier(s, 'input-logo', 'logo.png', 'image/png', logo.toString('base64'));
        await messageParametres(s, /^Visuel importé et activé pour vos documents A4\.$/);
        expect(await s.executer<boolean>(`return document.querySelector('[data-testid="case-afficher-logo"]').checked;`)).toBe(true);
        const apercu = `const e = document.querySelector('[data-testid="apercu-logo"]'); return (e?.matches('img') ? e : e?.querySelector('img'))?.getAttribute('src') ?? null;`;
        expect(await s.executer<string | null>(apercu)).toBe(`data:image/png;base64,${logo.toString('base64')}`);

        await ouvrirPremiereFiche(s, 'module1');
        await cliquer(s, 'pdf-module1');
        const enregistre = await messageModule(s, /^Fichier enregistré dans : /);
        const pdf = /^Fichier enregistré dans : (.+\.pdf)/.exec(enregistre)?.[1];
        expect(pdf, enregistre).toBeTruthy();
        const images = (await executer('pdfimages', ['-list', pdf!])).stdout
          .split('\n')
          .slice(2)
          .map((ligne) => ligne.trim().split(/\s+/))
          .filter((colonnes) => colonnes.length > 4);
        expect(images.map((colonnes) => [colonnes[3], colonnes[4]])).toContainEqual(['64', '32']);
      }),
    180_000,
  );

  it(
    "garde l'écran des paramètres dans la fenêtre sur bureau, tablette et téléphone, en clair comme en sombre",
    () =>
      dansFenetre(async (s) => {
        await mkdir(captures, { recursive: true });
        await ecranParametres(s);
        const debordements = () => debordementsSous(s, '[data-testid="ecran-parametres"]');
        const rubriquesVisibles = () =>
          s.executer<boolean>(
            `const e = document.querySelector('[data-testid="rubriques-parametres"]'); if (!e) return false;
           const r = e.getBoundingClientRect(); return r.width > 0 && r.height > 0;`,
          );
        for (const theme of ['clair', 'sombre']) {
          await s.redimensionner(1200, 800);
          await s.attendreQue(`window.innerWidth === 1200`);
          if ((await s.executer<string>(`return document.documentElement.dataset.theme;`)) !== theme) {
            await cliquer(s, 'bouton-theme');
            await s.attendreQue(`document.documentElement.dataset.theme === '${theme}'`);
          }
          for (const [nom, largeur, hauteur] of [
            ['bureau', 1200, 800],
            ['tablette', 820, 900],
            ['telephone', 390, 844],
          ] as const) {
            await s.redimensionner(largeur, hauteur);
            await s.attendreQue(`window.innerWidth === ${largeur}`);
            await s.executer(`window.scrollTo(0, 0);`);
            await s.executerAsynchrone(`const fin = arguments[arguments.length - 1]; requestAnimationFrame(() => requestAnimationFrame(() => fin()));`);
            await writeFile(join(captures, `${nom}-${theme}.png`), await s.capture());
            expect(await debordements(), `${nom} ${theme}`).toEqual([]);
            // The display card, with the backup buttons, further down.
            await s.executer(`document.querySelector('[data-testid="btn-exporter-sauvegarde"]').scrollIntoView({ block: 'center' });`);
            await s.executerAsynchrone(`const fin = arguments[arguments.length - 1]; requestAnimationFrame(() => requestAnimationFrame(() => fin()));`);
            await writeFile(join(captures, `${nom}-${theme}-affichage.png`), await s.capture());
            // The chips that jump to the cards, and the slider's unit, follow the compact layout below 640 px.
            expect(await rubriquesVisibles(), `${nom} ${theme}`).toBe(largeur < 640);
            expect(
              await s.executer<string>(`return document.querySelector('[data-testid="slider-hauteur-champs"]').closest('label').textContent;`),
              nom,
            ).toMatch(largeur < 640 ? /^Hauteur \(\d+ dp\)$/ : /^Hauteur \(\d+ px\)$/);
          }
        }
      }),
    180_000,
  );
});
