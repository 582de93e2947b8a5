// The team screen in the real desktop window (build/velmor-studio-cm under a private X server, driven
// through WebKitWebDriver): the owner creates a collaborator and starts sharing; the test then plays the
// collaborator over HTTP on 127.0.0.1 (join with the code read on the screen, first sign-in with new
// credentials, one saved record); within the two-second cycle the owner's window lists the record and its
// journal names the collaborator; the owner revokes the device and the collaborator's next request is
// refused.
//
// The server listens on 47820 or the next free port (the host tries ten, then lets the system choose);
// the test reads the port from the badge, never assumes it. The screen is also looked at on a desktop
// and a phone, light and dark: nothing may stick out of the window. Pictures go to build/captures/equipe/.

import { pbkdf2Sync, randomBytes, randomUUID } from 'node:crypto';
import { mkdir, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';

import { attendreTexte, cliquer, creerProprietaire, saisir, texte } from './actions-fenetre';
import { bancBureau } from './banc-bureau';
import type { SessionFenetre } from './hote-bureau-pilote';

const captures = fileURLToPath(new URL('../build/captures/equipe/', import.meta.url));

const COLLABORATEUR = { nom: 'Nadia Mbemba', identifiant: 'nadia', motDePasse: 'initial1', pin: '246810' };
const NOUVEAUX = { motDePasse: 'personnel7', pin: '135790' };
const APPAREIL = 'Téléphone e2e de Nadia';
const TABLE_CONTRATS = 'contrats_social_media';

/** The credential hash the accounts use: PBKDF2-HMAC-SHA-256, 600 000 iterations, 32 bytes in hex. */
const hacher = (secret: string, selHex: string) => pbkdf2Sync(Buffer.from(secret, 'utf8'), Buffer.from(selHex, 'hex'), 600_000, 32, 'sha256').toString('hex');

async function api(base: string, chemin: string, corps?: unknown, jeton?: string): Promise<{ statut: number; json: Record<string, unknown> }> {
  const reponse = await fetch(base + chemin, {
    method: corps === undefined ? 'GET' : 'POST',
    headers: {
      ...(corps === undefined ? {} : { 'Content-Type': 'application/json' }),
      ...(jeton ? { Authorization: `Bearer ${jeton}` } : {}),
    },
    body: corps === undefined ? undefined : JSON.stringify(corps),
  });
  return { statut: reponse.status, json: (await reponse.json()) as Record<string, unknown> };
}

/** The banner's text once it reads `attendu` (a text or a pattern). */
async function messageEquipe(s: SessionFenetre, attendu: RegExp): Promise<string> {
  await s.attendreQue(`${attendu.toString()}.test(document.querySelector('[data-testid="message-equipe"]')?.textContent ?? '')`, 60_000);
  return (await texte(s, 'message-equipe')) ?? '';
}

describe("l'équipe et le Wi-Fi local dans la fenêtre de bureau", () => {
  const banc = bancBureau('equipe');

  it('crée un collaborateur, partage, reçoit sa fiche par le cycle, puis révoque son appareil', async () => {
    const s = await banc.ouvrir();
    await s.redimensionner(1200, 800);
    await creerProprietaire(s);

    // The collaborator and the invitation, read from the screen.
    await cliquer(s, 'nav-equipe');
    await s.attendreQue(`document.querySelector('[data-testid="ecran-equipe"]')`);
    await saisir(s, 'collab-nom', COLLABORATEUR.nom);
    await saisir(s, 'collab-id', COLLABORATEUR.identifiant);
    await saisir(s, 'collab-mdp', COLLABORATEUR.motDePasse);
    await saisir(s, 'collab-pin', COLLABORATEUR.pin);
    await cliquer(s, 'btn-creer-collab');
    await s.attendreQue(`document.querySelector('[data-testid="code-invitation-genere"]')`, 60_000);
    const code = (await texte(s, 'code-invitation-genere'))!;
    expect(code).toMatch(/^\d{6}$/);
    expect(await messageEquipe(s, /^Collaborateur créé/)).toBe(`Collaborateur créé (premier accès protégé). Invitation ${code} valable 15 minutes prête.`);
    expect(await s.executer<string>(`return document.querySelector('[data-testid="qr-invitation-wifi"]').getAttribute('src').slice(0, 26);`)).toBe(
      'data:image/svg+xml;charset',
    );

    // Sharing on: the badge gives the server's address, and the current invitation's link moves to it.
    await cliquer(s, 'btn-toggle-wifi');
    await s.attendreQue(`/^Actif · http:\\/\\//.test(document.querySelector('[data-testid="badge-serveur-wifi"]')?.textContent ?? '')`, 30_000);
    const urlBase = (await texte(s, 'badge-serveur-wifi'))!.replace('Actif · ', '');
    expect(await messageEquipe(s, /^Partage Wi-Fi local actif/)).toBe(
      `Partage Wi-Fi local actif sur ${urlBase}. Vos collaborateurs peuvent scanner le QR Code ou ouvrir le lien d'invitation.`,
    );
    await attendreTexte(s, 'lien-invitation-genere', `${urlBase}/rejoindre-equipe?invite=${code}`);
    const port = new URL(urlBase).port;
    const base = `http://127.0.0.1:${port}`;

    // The collaborator joins with the code read on the screen, then signs in for the first time with new
    // credentials under a new salt.
    const rejoint = await api(base, '/api/wifi/rejoindre', { code, device_label: APPAREIL });
    expect(rejoint.statut, JSON.stringify(rejoint.json)).toBe(200);
    expect(rejoint.json).toMatchObject({ ok: true, identifiant: 'nadia', premier_acces: true, a_mot_de_passe: true });
    const sel = String(rejoint.json.sel_hex);
    const nouveauSel = randomBytes(16).toString('hex');
    const connexion = await api(base, '/api/wifi/login', {
      identifiant: COLLABORATEUR.identifiant,
      pin_hash_hex: hacher(COLLABORATEUR.pin, sel),
      mot_de_passe_hash_hex: hacher(COLLABORATEUR.motDePasse, sel),
      code_invite: code,
      nouveau_sel_hex: nouveauSel,
      nouveau_pin_hash_hex: hacher(NOUVEAUX.pin, nouveauSel),
      nouveau_mdp_hash_hex: hacher(NOUVEAUX.motDePasse, nouveauSel),
      device_label: APPAREIL,
    });
    expect(connexion.statut, JSON.stringify(connexion.json)).toBe(200);
    const jeton = String(connexion.json.token);

    const fiche = {
      id: randomUUID(),
      numero_contrat: 'CON-WIFI-1',
      nom_client: 'Client du Wi-Fi équipe',
      date_debut: '01/12/2026',
      date_renouvellement: '01/01/2027',
      quantite: 3,
      prix_unitaire: 150000,
    };
    const change = await api(base, '/api/wifi/mutate', { op_uuid: randomUUID(), type: 'upsert', table: TABLE_CONTRATS, record: fiche }, jeton);
    expect(change.statut, JSON.stringify(change.json)).toBe(200);

    // The owner's window: the device is listed, the account is personalised, the record arrives.
    await s.attendreQue(`document.querySelector('[data-testid="appareils-connectes"]')?.textContent.includes(${JSON.stringify(APPAREIL)})`, 15_000);
    await s.attendreQue(`document.querySelector('[data-testid="compte-nadia"]')?.textContent.includes('Personnalisé')`, 15_000);
    await cliquer(s, 'nav-module1');
    await s.attendreQue(`document.querySelector('[data-testid="liste-module1"]')?.textContent.includes('Client du Wi-Fi équipe')`, 15_000);
    await cliquer(s, 'nav-journal');
    await s.attendreQue(
      `[...document.querySelectorAll('[data-testid="ecran-journal"] tbody tr')].some((l) => l.cells[1].textContent === 'nadia' && l.cells[2].textContent === 'CREATION' && l.cells[3].textContent.includes(${JSON.stringify(fiche.id)}))`,
      15_000,
    );

    await cliquer(s, 'nav-equipe');
    await s.attendreQue(`document.querySelector('[data-testid="btn-revoquer-appareil"]')`, 15_000);
    // The current invitation is still shown after the visit elsewhere.
    expect(await texte(s, 'lien-invitation-genere')).toBe(`${urlBase}/rejoindre-equipe?invite=${code}`);

    // Wrong PINs on the account: the server holds it back, and the server card says since when.
    for (let essai = 0; essai < 5; essai++) {
      const mauvais = await api(base, '/api/wifi/login', {
        identifiant: COLLABORATEUR.identifiant,
        pin_hash_hex: 'f'.repeat(64),
        mot_de_passe_hash_hex: 'f'.repeat(64),
        device_label: 'devineur',
      });
      expect(mauvais.statut).not.toBe(200);
    }
    await s.attendreQue(
      `/Compte nadia5\\d\\d:\\d\\d:\\d\\d\\d\\d:\\d\\d:\\d\\d/.test(document.querySelector('[data-testid="essais-retenus"]')?.textContent ?? '')`,
      15_000,
    );

    await regarderEcran(s);

    // The owner revokes the device: the collaborator's next request is refused.
    await cliquer(s, 'btn-revoquer-appareil');
    expect(await messageEquipe(s, /^Appareil « /)).toBe(`Appareil « nadia (${APPAREIL}) » déconnecté et révoqué immédiatement.`);
    const apres = await api(base, '/api/wifi/snapshot', undefined, jeton);
    expect(apres.statut).toBe(401);
    expect(apres.json.ok).toBe(false);
    const refus = await api(
      base,
      '/api/wifi/mutate',
      { op_uuid: randomUUID(), type: 'upsert', table: TABLE_CONTRATS, record: { ...fiche, nom_client: 'Après révocation' } },
      jeton,
    );
    expect(refus.statut).toBe(401);

    await cliquer(s, 'btn-toggle-wifi');
    expect(await messageEquipe(s, /^Partage Wi-Fi local arrêté/)).toBe('Partage Wi-Fi local arrêté. Aucun appareil secondaire ne peut plus se connecter.');
    await banc.fermer(s);
  }, 300_000);

  /** The team screen at a desktop and a phone size, light then dark: pictures, and nothing off-screen. */
  async function regarderEcran(s: SessionFenetre): Promise<void> {
    await mkdir(captures, { recursive: true });
    const debordements = () =>
      s.executer<string[]>(
        `const racine = document.querySelector('[data-testid="ecran-equipe"]');
         if (!racine) return ['absent'];
         return [racine, ...racine.querySelectorAll('*')]
           .filter((e) => { const r = e.getBoundingClientRect(); if (r.width <= 1) return false;
             if (r.right > window.innerWidth + 0.5 || r.left < -0.5) return !e.closest('.velmor-equipe-defilement');
             return e.scrollWidth > e.clientWidth + 1 && !e.matches('.velmor-equipe-defilement, pre'); })
           .map((e) => (e.dataset.testid || e.className || e.tagName) + ' « ' + e.textContent.slice(0, 30) + ' »');`,
      );
    const photographier = async (nom: string) => {
      await s.executer(`window.scrollTo(0, 0);`);
      await s.executerAsynchrone(`const fin = arguments[arguments.length - 1]; requestAnimationFrame(() => requestAnimationFrame(() => fin()));`);
      await writeFile(join(captures, `${nom}.png`), await s.capture());
      expect(await debordements(), nom).toEqual([]);
      // The invitation block, further down.
      await s.executer(`document.querySelector('[data-testid="bloc-invitation"]')?.scrollIntoView();`);
      await s.executerAsynchrone(`const fin = arguments[arguments.length - 1]; requestAnimationFrame(() => requestAnimationFrame(() => fin()));`);
      await writeFile(join(captures, `${nom}-invitation.png`), await s.capture());
    };
    for (const theme of ['clair', 'sombre']) {
      await s.redimensionner(1200, 800);
      await s.attendreQue(`window.innerWidth === 1200`);
      if ((await s.executer<string>(`return document.documentElement.dataset.theme;`)) !== theme) {
        await cliquer(s, 'bouton-theme');
        await s.attendreQue(`document.documentElement.dataset.theme === '${theme}'`);
      }
      await photographier(`bureau-${theme}`);
      await s.redimensionner(390, 844);
      await s.attendreQue(`window.innerWidth === 390`);
      await photographier(`telephone-${theme}`);
    }
    await s.redimensionner(1200, 800);
    await s.attendreQue(`window.innerWidth === 1200`);
  }
});
