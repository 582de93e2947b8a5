// The real desktop application (build/velmor-studio-cm) in a private X server, driven through
// WebKitWebDriver: its window, the page served from the asset table, the command bridge, the files it
// writes, and the web storage that must survive a restart. Every folder it touches is a temporary one.

import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { readFile, readdir } from 'node:fs/promises';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { beforeAll, describe, expect, it } from 'vitest';

import { bancBureau } from './banc-bureau';
import type { SessionFenetre } from './hote-bureau-pilote';

// The page the executable carries was compressed from this file at build time.
const indexConstruit = fileURLToPath(new URL('../dist/index.html', import.meta.url));

type Appel = { ok: true; valeur: string | null } | { ok: false; erreur: string; estErreur: boolean };

/** Calls the bridge from the page and reports how the promise settled. */
function invoquer(session: SessionFenetre, commande: string, args: unknown): Promise<Appel> {
  return session.executerAsynchrone<Appel>(
    `const [commande, args, fini] = arguments;
     globalThis.velmorHote.invoquer(commande, args).then(
       (valeur) => fini({ ok: true, valeur }),
       (e) => fini({ ok: false, erreur: e instanceof Error ? e.message : String(e), estErreur: e instanceof Error }));`,
    commande,
    args,
  );
}

describe('application de bureau', () => {
  const banc = bancBureau('bureau');
  let session: SessionFenetre | null = null;
  let racine = '';
  let documents = '';

  beforeAll(async () => {
    racine = banc.racine;
    documents = join(racine, 'profil', 'Documents');
    session = await banc.ouvrir();
    await session.attendreQue("document.readyState === 'complete' && typeof globalThis.velmorHote === 'object'");
  });

  function ouverte(): SessionFenetre {
    if (!session) throw new Error('aucune session');
    return session;
  }

  it("ouvre une fenêtre de 1200 × 800 titrée « VELMOR Studio CM Pro » sur la page de la table d'assets", async () => {
    const s = ouverte();
    expect(await s.adresse()).toBe('velmor://app/');
    expect(await s.executer<boolean>('return window.isSecureContext;')).toBe(true);

    const arbre = execFileSync('xwininfo', ['-root', '-tree', '-display', banc.affichage], { encoding: 'utf8' });
    // GTK also makes a 10 × 10 leader window with the same name: the application's is the large one.
    const ligne = arbre.split('\n').find((l) => l.includes('"VELMOR Studio CM Pro"') && /\b1200x800\+/.test(l));
    expect(ligne, arbre).toBeDefined();
    const id = (ligne ?? '').trim().split(/\s+/)[0];
    const indications = execFileSync('xprop', ['-display', banc.affichage, '-id', id, 'WM_NORMAL_HINTS'], {
      encoding: 'utf8',
    });
    expect(indications).toMatch(/minimum size: 360 by 560/);
  });

  it("sert l'interface depuis la table : repli sur index.html, types de contenu, politique de sécurité", async () => {
    const r = await ouverte().executerAsynchrone<{
      inconnu: string;
      index: string;
      csp: string | null;
      typeScript: string | null;
      moduleCharge: boolean;
      reglesCss: number;
    }>(
      `const fini = arguments[arguments.length - 1];
       const script = document.querySelector('script[type="module"]').src;
       const module = import(script).then(() => true, () => false);
       Promise.all([fetch('velmor://app/rejoindre-equipe'), fetch('velmor://app/index.html'), fetch(script), module])
         .then(async ([a, b, c, moduleCharge]) => fini({
           inconnu: await a.text(), index: await b.text(),
           csp: b.headers.get('content-security-policy'), typeScript: c.headers.get('content-type'),
           moduleCharge,
           reglesCss: [...document.styleSheets].reduce((n, f) => n + f.cssRules.length, 0) }))
         .catch((e) => fini({ inconnu: String(e), index: '', csp: null, typeScript: null, moduleCharge: false, reglesCss: 0 }));`,
    );
    expect(r.index).toBe(await readFile(indexConstruit, 'utf8'));
    expect(r.inconnu).toBe(r.index);
    expect(r.csp).toBe(
      "default-src 'self' 'unsafe-inline' 'unsafe-eval' data: blob:; img-src 'self' data: blob:; " +
        "font-src 'self' data:; connect-src 'self' velmor: http://127.0.0.1:* http://localhost:*",
    );
    // The bundle and its style sheet came from the table with types the engine accepts (a module script
    // of any other type is refused).
    expect(r.typeScript).toBe('application/javascript; charset=utf-8');
    expect(r.moduleCharge).toBe(true);
    expect(r.reglesCss).toBeGreaterThan(0);
  });

  it('expose un pont figé que la page ne peut pas remplacer', async () => {
    const r = await ouverte().executer<{ fige: boolean; remplace: boolean; type: string }>(
      `try { globalThis.velmorHote = { invoquer: () => Promise.resolve('faux') }; } catch {}
       try { delete globalThis.velmorHote; } catch {}
       const h = globalThis.velmorHote;
       return { fige: Object.isFrozen(h), remplace: h.invoquer.toString().includes('faux'), type: typeof h.invoquer };`,
    );
    expect(r).toEqual({ fige: true, remplace: false, type: 'function' });
  });

  it('enregistre sous Documents les octets exacts envoyés en Base64 par la page', async () => {
    const octets = Buffer.from(Array.from({ length: 256 }, (_, i) => i));
    const base64 = (octets.toString('base64').match(/.{1,76}/g) ?? []).join('\r\n');
    const r = await invoquer(ouverte(), 'enregistrer_fichier_local', {
      dossierApp: 'VELMOR Studio CM Pro',
      nomFichier: 'essai-octets.bin',
      contenuBase64: base64,
      ouvrirApres: false,
    });
    const attendu = join(documents, 'VELMOR Studio CM Pro', 'essai-octets.bin');
    expect(r).toEqual({ ok: true, valeur: attendu });
    expect(Buffer.compare(await readFile(attendu), octets)).toBe(0);
  });

  it("refuse par une erreur les appels mal formés, sans rien écrire ni arrêter l'hôte", async () => {
    const s = ouverte();
    const dossierApp = 'Refus';
    const cas: Array<[string, Record<string, unknown>, string]> = [
      ['enregistrer_fichier_local', { dossierApp, nomFichier: 'a.pdf', contenuBase64: 'QQ==' }, 'Argument manquant : ouvrirApres'],
      ['enregistrer_fichier_local', { dossierApp, nomFichier: 7, contenuBase64: 'QQ==', ouvrirApres: false }, 'Argument invalide : nomFichier (texte attendu)'],
      ['enregistrer_fichier_local', { dossierApp, nomFichier: 'b.pdf', contenuBase64: 'QU*J', ouvrirApres: false }, 'Caractère base64 invalide'],
      ['demarrer_serveur_wifi', { port: '47820', snapshotJson: '{}' }, 'Argument invalide : port (entier de 0 à 65535 attendu)'],
      ['revoquer_session_wifi', {}, 'Argument manquant : token'],
      ['ouvrir_url_externe', { url: 'https://wa.me.evil.com/225' }, "Adresse refusée : seule l'ouverture volontaire de WhatsApp est autorisée."],
      ['commande_inexistante', {}, 'Commande inconnue : commande_inexistante'],
    ];
    for (const [commande, args, erreur] of cas) {
      expect(await invoquer(s, commande, args), commande).toEqual({ ok: false, erreur, estErreur: true });
    }
    expect(existsSync(join(documents, dossierApp))).toBe(false);

    // A name that tries to climb out of the folder is cleaned; the file stays in the application folder.
    const r = await invoquer(s, 'enregistrer_fichier_local', {
      dossierApp: '../..',
      nomFichier: '..\\../sortie.txt',
      contenuBase64: 'QQ==',
      ouvrirApres: false,
    });
    expect(r).toEqual({ ok: true, valeur: join(documents, '_', 'document-velmor.pdf') });
    expect((await readdir(racine)).sort()).toEqual([
      'donnees-locales',
      'maison',
      'profil',
      'xdg-cache',
      'xdg-config',
      'xdg-config-systeme',
      'xdg-data',
      'xdg-runtime',
      'xdg-systeme',
    ]);

    // Still answering: the LAN state is the initial one.
    const etat = await invoquer(s, 'etat_serveur_wifi', undefined);
    expect(etat.ok).toBe(true);
    expect(JSON.parse((etat as { valeur: string }).valeur)).toEqual({
      actif: false,
      ip: '127.0.0.1',
      port: 47820,
      url_base: '',
      sessions: [],
      revision: 1,
      invitations_annulees_pour_essais: 0,
      essais_retenus: [],
    });
  });

  it('retrouve après un redémarrage la valeur rangée dans localStorage', async () => {
    const valeur = `persiste-${Date.now()}`;
    await ouverte().executer(`localStorage.setItem('velmor-e2e-persistance', arguments[0]);`, valeur);
    await banc.fermer(ouverte());
    session = null;

    session = await banc.ouvrir();
    await session.attendreQue("document.readyState === 'complete'");
    expect(await session.executer<string | null>(`return localStorage.getItem('velmor-e2e-persistance');`)).toBe(valeur);
    // Kept under the local application data folder, not in the engine's default place.
    expect(existsSync(join(racine, 'donnees-locales', 'velmor-studio-cm', 'webview'))).toBe(true);
    expect(await readdir(join(racine, 'xdg-data'))).toEqual([]);
  });
});
