// The keyboard alone in the real desktop window (build/velmor-studio-cm under a private X server, real key
// presses through WebKitWebDriver's input actions): the link past the bars, a new contract's form opened
// from "+", its start date chosen in the calendar with the arrows, Tab out of the calendar, Escape through
// the unsaved-changes dialog, and the focus back on "+". Every folder is temporary.

import { describe, expect, it } from 'vitest';

import { cliquer, PIN, saisir } from './actions-fenetre';
import { bancBureau } from './banc-bureau';
import { TOUCHES } from './hote-bureau-pilote';

/** What has the focus: its test id, else its accessible label, else its text, else its tag. */
const FOCUS = `const a = document.activeElement;
  return a?.dataset?.testid ?? a?.getAttribute('aria-label') ?? (a?.textContent?.trim() || a?.tagName || null);`;

/** JJ/MM/AAAA of today plus `jours`, by the window's own clock and time zone. */
const DATE_DANS = `const d = new Date(); d.setDate(d.getDate() + arguments[0]);
  return [d.getDate(), d.getMonth() + 1].map((n) => String(n).padStart(2, '0')).join('/') + '/' + d.getFullYear();`;

const CALENDRIER_OUVERT = `document.querySelector('[data-testid="calendrier-popover-date_debut"]')`;

describe('clavier dans la fenêtre de bureau', () => {
  const banc = bancBureau('clavier');

  it("lien d'évitement, formulaire et calendrier au clavier, Échap par la protection, retour sur « + »", async () => {
    const s = await banc.ouvrir();
    const focus = () => s.executer<string | null>(FOCUS);
    const attendreFocus = (attendu: string) =>
      s.attendreQue(`(() => { ${FOCUS} })() === ${JSON.stringify(attendu)}`, 10_000).catch(async () => {
        throw new Error(`focus attendu sur ${attendu}, trouvé sur ${await focus()}`);
      });

    await s.attendreQue(`document.querySelector('[data-testid="ecran-initialisation"]')`);
    await saisir(s, 'champ-identifiant', 'Mireille');
    await saisir(s, 'champ-pin', PIN);
    await cliquer(s, 'bouton-creer-proprietaire');
    await s.attendreQue(`document.querySelector('[data-testid="tableau-de-bord"]')`);

    // The frame's first Tab stop leads past the bars to the main area.
    await s.executer(`document.activeElement?.blur();`);
    await s.appuyer(TOUCHES.tab);
    await attendreFocus('Aller au contenu principal');
    await s.appuyer(TOUCHES.entree);
    await attendreFocus('cadre-accueil');

    // A new contract from "+": the focus starts on its first field.
    await cliquer(s, 'nav-module1');
    await s.attendreQue(`document.querySelector('[data-testid="ajouter-module1"]')`);
    await s.executer(`document.querySelector('[data-testid="ajouter-module1"]').focus();`);
    await s.appuyer(TOUCHES.entree);
    await attendreFocus('champ-numero_contrat');

    // Tab to the start date's calendar button, open it: today has the focus; one day later with the arrow.
    await s.appuyer(TOUCHES.tab);
    await attendreFocus('champ-date_debut');
    await s.appuyer(TOUCHES.tab);
    await attendreFocus('calendrier-date_debut');
    await s.appuyer(TOUCHES.entree);
    await s.attendreQue(CALENDRIER_OUVERT);
    await attendreFocus(await s.executer<string>(DATE_DANS, 0));
    const demain = await s.executer<string>(DATE_DANS, 1);
    await s.appuyer(TOUCHES.droite);
    await attendreFocus(demain);
    await s.appuyer(TOUCHES.entree);
    await s.attendreQue(`!${CALENDRIER_OUVERT}`);
    expect(await s.executer<string>(`return document.querySelector('[data-testid="champ-date_debut"]').value;`)).toBe(demain);
    await attendreFocus('calendrier-date_debut');

    // Escape closes the calendar wherever the focus stands inside it, a list included, and only the calendar.
    await s.appuyer(TOUCHES.espace);
    await attendreFocus(demain);
    await s.appuyer([TOUCHES.majuscule, TOUCHES.tab], [TOUCHES.majuscule, TOUCHES.tab], [TOUCHES.majuscule, TOUCHES.tab]);
    await attendreFocus('cal-mois-date_debut');
    await s.appuyer(TOUCHES.echap);
    await s.attendreQue(`!${CALENDRIER_OUVERT}`);
    await attendreFocus('calendrier-date_debut');
    expect(await s.executer<boolean>(`return Boolean(document.querySelector('[data-testid="modal-protection-saisie"]'));`)).toBe(false);

    // Tab past the calendar's last button: it closes, the focus is on the next field.
    await s.appuyer(TOUCHES.entree);
    await attendreFocus(demain);
    await s.appuyer(TOUCHES.tab, TOUCHES.tab, TOUCHES.tab, TOUCHES.tab);
    await attendreFocus('champ-date_renouvellement');
    await s.attendreQue(`!${CALENDRIER_OUVERT}`);

    // Escape on the changed form asks first; "Abandonner" leaves, and the focus is back on "+".
    await s.appuyer(TOUCHES.echap);
    await s.attendreQue(`document.querySelector('[data-testid="modal-protection-saisie"]')`);
    await attendreFocus('btn-continuer-saisie');
    await s.appuyer(TOUCHES.tab);
    await attendreFocus('btn-abandonner-saisie');
    await s.appuyer(TOUCHES.entree);
    await s.attendreQue(`!document.querySelector('[data-testid="bouton-enregistrer"]')`);
    await attendreFocus('ajouter-module1');

    // The next new form says that it holds the abandoned values.
    await s.appuyer(TOUCHES.entree);
    await s.attendreQue(`document.querySelector('.velmor-avis-brouillon')?.textContent.includes('Brouillon restauré')`);
    expect(await s.executer<string>(`return document.querySelector('[data-testid="champ-date_debut"]').value;`)).toBe(demain);
  });
});
