// What a scenario does in the desktop window's page, as a user would: type into a field, click a control
// that is shown, read a text, wait for one, create the owner at the first start, unlock with the PIN.

import type { SessionFenetre } from './hote-bureau-pilote';

/** The PIN the scenarios give the owner. */
export const PIN = '482915';

/** Element by `data-testid`, in page scripts. */
const PAR_ID = `const par = (id) => document.querySelector('[data-testid="' + id + '"]');`;

/** Types into a field the way the keyboard does for React: the native setter, then an input event. */
export async function saisir(s: SessionFenetre, testId: string, valeur: string): Promise<void> {
  await s.attendreQue(`document.querySelector('[data-testid="${testId}"]')`);
  await s.executer(
    `${PAR_ID}
     const champ = par(arguments[0]);
     const proto = champ instanceof HTMLSelectElement ? HTMLSelectElement.prototype
       : champ instanceof HTMLTextAreaElement ? HTMLTextAreaElement.prototype : HTMLInputElement.prototype;
     Object.getOwnPropertyDescriptor(proto, 'value').set.call(champ, arguments[1]);
     champ.dispatchEvent(new Event(champ instanceof HTMLSelectElement ? 'change' : 'input', { bubbles: true }));`,
    testId,
    valeur,
  );
}

/** Clicks a control once it is shown on screen (a control hidden by the layout is a failure). */
export async function cliquer(s: SessionFenetre, testId: string): Promise<void> {
  await s.attendreQue(
    `(() => { const e = document.querySelector('[data-testid="${testId}"]');
              if (!e || e.disabled) return false; const r = e.getBoundingClientRect(); return r.width > 0 && r.height > 0; })()`,
  );
  await s.executer(`${PAR_ID} par(arguments[0]).click();`, testId);
}

export function texte(s: SessionFenetre, testId: string): Promise<string | null> {
  return s.executer<string | null>(`${PAR_ID} return par(arguments[0])?.textContent ?? null;`, testId);
}

export async function attendreTexte(s: SessionFenetre, testId: string, attendu: string): Promise<void> {
  await s.attendreQue(`document.querySelector('[data-testid="${testId}"]')?.textContent === ${JSON.stringify(attendu)}`);
}

/** The owner's first start: the identifier and the PIN, then the home dashboard. */
export async function creerProprietaire(s: SessionFenetre, identifiant = 'Mireille'): Promise<void> {
  await s.attendreQue(`document.querySelector('[data-testid="ecran-initialisation"]')`, 60_000);
  await saisir(s, 'champ-identifiant', identifiant);
  await saisir(s, 'champ-pin', PIN);
  await cliquer(s, 'bouton-creer-proprietaire');
  await s.attendreQue(`document.querySelector('[data-testid="tableau-de-bord"]')`, 60_000);
}

export async function deverrouiller(s: SessionFenetre): Promise<void> {
  await s.attendreQue(`document.querySelector('[data-testid="ecran-connexion"]')`);
  await saisir(s, 'login-pin', PIN);
  await cliquer(s, 'bouton-deverrouiller');
  await s.attendreQue(`document.querySelector('[data-testid="tableau-de-bord"]')`);
}

/**
 * The owner's first start (then the example records when `exemples`), or the unlock of a later start: the
 * scenarios of a file share their isolated folder, and each may also run alone.
 */
export async function entrerProprietaire(s: SessionFenetre, { exemples = false } = {}): Promise<void> {
  await s.attendreQue(`document.querySelector('[data-testid="ecran-initialisation"], [data-testid="ecran-connexion"]')`, 60_000);
  if (await s.executer<boolean>(`return Boolean(document.querySelector('[data-testid="ecran-connexion"]'));`)) {
    await deverrouiller(s);
    return;
  }
  await creerProprietaire(s);
  if (exemples) {
    await cliquer(s, 'charger-exemples-accueil');
    await attendreTexte(s, 'kpi-total-fiches', '15');
  }
}
