// A contact's summary sent to WhatsApp from the real desktop window (build/velmor-studio-cm under a private
// X server, driven through WebKitWebDriver), with nothing leaving the machine: the program GIO starts for
// https links is a stand-in script that writes the address it receives to a file. The isolated
// environment hides the machine's own applications, so a browser installed here can never be chosen
// instead. Once the stand-in is unregistered, no program takes
// the link: the window must report the failure and offer the summary for copying.

import { existsSync } from 'node:fs';
import { chmod, mkdir, readFile, rm, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { setTimeout as attendre } from 'node:timers/promises';
import { describe, expect, it } from 'vitest';

import { attendreTexte, cliquer, deverrouiller, PIN, saisir } from './actions-fenetre';
import { bancBureau } from './banc-bureau';
import type { SessionFenetre } from './hote-bureau-pilote';

const OUVERT = 'WhatsApp ouvert avec le récapitulatif de la fiche.';
const ECHEC = "WhatsApp n'a pas pu s'ouvrir sur cet ordinateur : copiez le récapitulatif ci-dessous et collez-le dans votre conversation.";
const NOM_HANDLER = 'velmor-capture-lien.desktop';

/** Clicks the button named `libelle` (its text or its accessible label) inside the element `conteneur`. */
async function cliquerBouton(s: SessionFenetre, conteneur: string, libelle: string): Promise<void> {
  const trouver = `[...document.querySelectorAll('[data-testid="${conteneur}"] button')]
    .find((b) => b.textContent.trim() === ${JSON.stringify(libelle)} || b.getAttribute('aria-label') === ${JSON.stringify(libelle)})`;
  await s.attendreQue(trouver);
  await s.executer(`${trouver}.click();`);
}

/** The workspace banner's message and the class that tells a success from a failure. */
function bandeau(s: SessionFenetre): Promise<{ texte: string; classe: string }> {
  return s.executer(
    `const b = document.querySelector('[data-testid="message-info-module"]');
     return { texte: b.querySelector('span').textContent, classe: b.className };`,
  );
}

/** The lines of `chemin` once it has some (the link's program runs on its own, after the click). */
async function lignesEcrites(chemin: string, delaiMs = 30_000): Promise<string[]> {
  const fin = Date.now() + delaiMs;
  while (Date.now() < fin) {
    if (existsSync(chemin)) {
      const lignes = (await readFile(chemin, 'utf8')).split('\n').filter((l) => l !== '');
      if (lignes.length > 0) return lignes;
    }
    await attendre(100);
  }
  throw new Error(`${chemin} toujours vide`);
}

/** From the home dashboard: the contacts module, then the sheet of the first example contact. */
async function ouvrirFicheContact(s: SessionFenetre): Promise<void> {
  await cliquer(s, 'nav-module4');
  await cliquerBouton(s, 'liste-module4', 'Ouvrir CNT-SCP-001');
  await s.attendreQue(`document.querySelector('[data-testid="fiche-module4"]')`);
}

describe('WhatsApp depuis la fenêtre de bureau', () => {
  let capture = '';
  let mimeapps = '';
  const banc = bancBureau('whatsapp', async (_env, racine) => {
    // The stand-in for the program that opens https links: it writes the address and does nothing else.
    capture = join(racine, 'liens-ouverts.txt');
    const script = join(racine, 'capture-lien.sh');
    await writeFile(script, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${capture}'\n`);
    await chmod(script, 0o700);
    await mkdir(join(racine, 'xdg-data', 'applications'), { recursive: true });
    await writeFile(
      join(racine, 'xdg-data', 'applications', NOM_HANDLER),
      `[Desktop Entry]\nType=Application\nName=Capture de lien\nExec=${script} %u\nMimeType=x-scheme-handler/https;\nNoDisplay=true\n`,
    );
    mimeapps = join(racine, 'xdg-config', 'mimeapps.list');
  });

  it("envoie le récapitulatif au numéro du contact, puis signale l'échec et offre le texte quand aucun programme n'ouvre le lien", async () => {
    // The stand-in is the program for https links.
    await writeFile(mimeapps, `[Default Applications]\nx-scheme-handler/https=${NOM_HANDLER}\n`);
    let s = await banc.ouvrir();
    await s.attendreQue(`document.querySelector('[data-testid="ecran-initialisation"]')`);
    await saisir(s, 'champ-identifiant', 'Mireille');
    await saisir(s, 'champ-pin', PIN);
    await cliquer(s, 'bouton-creer-proprietaire');
    await cliquer(s, 'charger-exemples-accueil');
    await attendreTexte(s, 'kpi-total-fiches', '15');

    await ouvrirFicheContact(s);
    await cliquerBouton(s, 'fiche-module4', 'WhatsApp');
    await s.attendreQue(`document.querySelector('[data-testid="message-info-module"]')`);
    expect(await bandeau(s)).toEqual({ texte: OUVERT, classe: 'velmor-bandeau reussite' });

    // One link, to the contact's number ("+242 06 500 10 01"), carrying the contact's summary.
    const [lien, ...autres] = await lignesEcrites(capture);
    expect(autres).toEqual([]);
    const adresse = new URL(lien);
    expect(adresse.origin + adresse.pathname).toBe('https://wa.me/242065001001');
    const recapitulatif = adresse.searchParams.get('text') ?? '';
    expect(recapitulatif.split('\n').slice(0, 3)).toEqual([
      '*Mon Entreprise — Fiche contact*',
      '- N° fiche : CNT-SCP-001',
      '- Nom / Marque / Influenceur : Boutique Vevar Uzov Brazza (Gérante Josiane T.)',
    ]);
    expect(recapitulatif).toContain('\n- WhatsApp / Tél. : +242 06 500 10 01\n');

    // No program for https links any more: the next start finds none.
    await rm(mimeapps);
    await banc.fermer(s);
    s = await banc.ouvrir();
    await deverrouiller(s);
    await ouvrirFicheContact(s);
    await cliquerBouton(s, 'fiche-module4', 'WhatsApp');
    await s.attendreQue(`document.querySelector('[data-testid="recapitulatif-a-copier"]')`);

    expect(await bandeau(s)).toEqual({ texte: ECHEC, classe: 'velmor-bandeau echec' });
    const zone = await s.executer<{ valeur: string; lectureSeule: boolean }>(
      `const z = document.querySelector('[data-testid="recapitulatif-a-copier"] textarea');
       return { valeur: z.value, lectureSeule: z.readOnly };`,
    );
    expect(zone).toEqual({ valeur: recapitulatif, lectureSeule: true });
    expect(await lignesEcrites(capture)).toEqual([lien]);

    // A click sent by a page script is no user gesture, so the engine refuses the clipboard to the page:
    // the text is selected instead, ready for Ctrl+C.
    await cliquerBouton(s, 'recapitulatif-a-copier', 'Copier le récapitulatif');
    await s.attendreQue(`document.querySelector('[data-testid="recapitulatif-a-copier"] [role="status"]').textContent !== ''`);
    const copie = await s.executer<{ statut: string; active: boolean; selection: string }>(
      `const bloc = document.querySelector('[data-testid="recapitulatif-a-copier"]');
       const z = bloc.querySelector('textarea');
       return { statut: bloc.querySelector('[role="status"]').textContent, active: document.activeElement === z,
                selection: z.value.slice(z.selectionStart, z.selectionEnd) };`,
    );
    expect(copie).toEqual({
      statut: 'Récapitulatif sélectionné : copiez-le (Ctrl+C) puis collez-le dans votre conversation WhatsApp.',
      active: true,
      selection: recapitulatif,
    });
  });
});
