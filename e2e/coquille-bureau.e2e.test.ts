// The owner's whole day in the real desktop window (build/velmor-studio-cm under a private X server,
// driven through WebKitWebDriver): first start, owner created, home dashboard, examples loaded, each
// module opened from the side bar, back home, lock and unlock with the PIN, then quit and start again:
// the records, the device identifier and an intact journal are still there. Every folder is temporary.

import { describe, expect, it } from 'vitest';

import { attendreTexte, cliquer, deverrouiller, PIN, saisir, texte } from './actions-fenetre';
import { bancBureau } from './banc-bureau';

const MODULES = ['module1', 'module2', 'module3', 'module4', 'module5'];

describe('coquille dans la fenêtre de bureau', () => {
  const banc = bancBureau('coquille');

  it('premier démarrage, exemples, cinq modules, verrou, redémarrage : données et journal intacts', async () => {
    let s = await banc.ouvrir();

    // First start: the owner is created and the home dashboard shows.
    await s.attendreQue(`document.querySelector('[data-testid="ecran-initialisation"]')`);
    await saisir(s, 'champ-identifiant', 'Mireille');
    await saisir(s, 'champ-pin', PIN);
    await cliquer(s, 'bouton-creer-proprietaire');
    await s.attendreQue(`document.querySelector('[data-testid="tableau-de-bord"]')`);
    expect(await s.executer<string>(`return document.querySelector('h1').textContent;`)).toBe('Tableau de bord — Mon Entreprise');
    await attendreTexte(s, 'kpi-total-fiches', '0');
    await s.attendreQue(`/^SCP-[0-9A-F]{8}$/.test(document.querySelector('[data-testid="id-court-appareil"]')?.textContent ?? '')`);
    const idAppareil = await texte(s, 'id-court-appareil');

    // The examples, then each module from the side bar with its three examples.
    await cliquer(s, 'charger-exemples-accueil');
    await attendreTexte(s, 'kpi-total-fiches', '15');
    for (const id of MODULES) {
      await cliquer(s, `nav-${id}`);
      await s.attendreQue(`document.querySelector('[data-testid="module-${id}"]')?.textContent.includes('3 éléments (exemples)')`);
      expect(
        await s.executer<string | null>(`return document.querySelector('[data-testid^="nav-module"][aria-current="page"]')?.dataset.testid ?? null;`),
      ).toBe(`nav-${id}`);
    }
    await cliquer(s, 'nav-accueil');
    await attendreTexte(s, 'kpi-total-fiches', '15');
    for (const id of MODULES) expect(await texte(s, `compteur-${id}`)).toBe('3');

    // Lock by hand, unlock with the PIN: back on the home dashboard.
    await cliquer(s, 'bouton-verrouiller');
    await deverrouiller(s);
    await attendreTexte(s, 'kpi-total-fiches', '15');

    // Quit and start again: locked, then everything is still there.
    await banc.fermer(s);
    s = await banc.ouvrir();
    await deverrouiller(s);
    await attendreTexte(s, 'kpi-total-fiches', '15');
    await attendreTexte(s, 'id-court-appareil', idAppareil ?? '');

    await cliquer(s, 'nav-journal');
    await s.attendreQue(`document.querySelectorAll('[data-testid="ecran-journal"] tbody tr').length === 2`);
    const actions = await s.executer<string[]>(
      `return [...document.querySelectorAll('[data-testid="ecran-journal"] tbody tr')].map((l) => l.cells[2].textContent);`,
    );
    expect(actions).toEqual(['GENERATION_EXEMPLES', 'INITIALISATION']);
    await cliquer(s, 'btn-verifier-journal');
    await attendreTexte(s, 'resultat-journal', 'Chaîne SHA-256 intacte (2 entrées).');
  });
});
