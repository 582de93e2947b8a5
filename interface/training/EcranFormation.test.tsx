import { cleanup, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { catalogueModules } from '../core/catalogue/catalogue';
import { baseVierge } from '../core/stockage/baseDeTest.test-utils';
import { enregistrerFiche } from '../core/stockage/enregistrement';
import { Formation } from './EcranFormation';
import { questionsEvaluation } from './questions';
import { enregistrerEvaluation, lireResultats } from './resultats';

// The PDF itself is the titles' business; here only what the course does with the saver's answer.
vi.mock('../documents/titres/genererTitrePdf', () => ({
  genererTitrePdf: vi.fn(async (titre: { reference: string }) => ({
    ok: true,
    chemin: `/docs/${titre.reference}.pdf`,
    message: `Fichier enregistré dans : /docs/${titre.reference}.pdf`,
  })),
}));

const maintenant = new Date(2026, 10, 20, 9, 30, 0, 42);
const horloge = () => maintenant;

beforeEach(baseVierge);
afterEach(cleanup);

function monter(apprenant = 'Awa Mbemba') {
  const surPratiquer = vi.fn();
  render(<Formation apprenant={apprenant} surPratiquer={surPratiquer} horloge={horloge} />);
  return { surPratiquer, utilisateur: userEvent.setup() };
}

/** Answers the open quiz of `moduleId` with the first `justes` answers right, the rest wrong; `total` answered. */
async function repondre(utilisateur: ReturnType<typeof userEvent.setup>, moduleId: string, justes: number, total = 5) {
  const questions = questionsEvaluation(catalogueModules.find((m) => m.id === moduleId)!);
  for (let position = 0; position < total; position++) {
    const juste = questions[position].bonneIndex;
    const choix = position < justes ? juste : (juste + 1) % 3;
    await utilisateur.click(screen.getByTestId(`quiz-q${position + 1}-${choix}`));
  }
}

async function evaluer(utilisateur: ReturnType<typeof userEvent.setup>, moduleId: string, justes: number, total = 5) {
  await utilisateur.click(await screen.findByTestId(`evaluer-${moduleId}`));
  await repondre(utilisateur, moduleId, justes, total);
  await utilisateur.click(screen.getByTestId('soumettre-quiz-formation'));
}

const carte = (moduleId: string) => screen.getByTestId(`carte-formation-${moduleId}`);
const message = async () => (await screen.findByTestId('message-formation')).textContent;

describe('course screen', () => {
  it('starts with every module to begin, and its practice count from the store', async () => {
    await enregistrerFiche('campagnes_ads_cm', { code_campagne: 'ADS-1' }, 'awa', true);
    await enregistrerFiche('campagnes_ads_cm', { code_campagne: 'ADS-2' }, 'awa', false);
    monter();
    expect(screen.getByRole('heading', { level: 2 }).textContent).toBe('Formation officielle — VELMOR Studio CM Pro');
    expect(screen.getByText(/Progression/).textContent).toBe('Apprenant : Awa Mbemba · Progression : 0 module(s) réussi(s) sur 5 (seuil de réussite : 14/20).');
    await vi.waitFor(() =>
      expect(within(carte('module3')).getByText(/Exercice guidé/).textContent).toBe(
        "Exercice guidé sur «\u00a0Campagne Ads\u00a0» · Fiches d'entraînement créées\u00a0: 1 · Note\u00a0: À évaluer",
      ),
    );
    for (const module of catalogueModules) expect(within(carte(module.id)).getByText('À commencer')).toBeTruthy();
    expect(screen.queryByTestId('certificat-module1')).toBeNull();
    expect(screen.queryByTestId('bouton-diplome')).toBeNull();
  });

  it('passes a module with five right answers: message, badge, progress and certificate', async () => {
    const { utilisateur } = monter();
    await evaluer(utilisateur, 'module1', 5);
    expect(await message()).toBe(`Évaluation réussie pour « ${catalogueModules[0].nom} » : 20/20 (5/5 bonnes réponses). Certificat officiel débloqué !Fermer`);
    expect(screen.queryByTestId('quiz-formation')).toBeNull();
    expect(within(carte('module1')).getByText('Réussi')).toBeTruthy();
    expect(within(carte('module1')).getByText('20/20')).toBeTruthy();
    expect(screen.getByText(/Progression/).textContent).toContain('Progression : 1 module(s) réussi(s) sur 5');

    await utilisateur.click(screen.getByTestId('certificat-module1'));
    const fenetre = screen.getByRole('dialog', { name: 'Titre officiel VELMOR' });
    expect(fenetre.textContent).toContain('CERT-SCP-MODULE1-0042');
    await utilisateur.click(within(fenetre).getByTestId('telecharger-titre-pdf'));
    await vi.waitFor(() => expect(screen.getByTestId('message-formation').textContent).toBe('Fichier enregistré dans : /docs/CERT-SCP-MODULE1-0042.pdfFermer'));
  });

  it('refuses an incomplete quiz, keeps it open with its answers and stores nothing', async () => {
    const { utilisateur } = monter();
    await evaluer(utilisateur, 'module2', 4, 4);
    expect(await message()).toBe("Répondez à l'ensemble des 5 questions avant de valider votre évaluation.Fermer");
    expect(screen.getByTestId('quiz-formation')).toBeTruthy();
    expect((screen.getByTestId('quiz-q1-' + questionsEvaluation(catalogueModules[1])[0].bonneIndex) as HTMLInputElement).checked).toBe(true);
    expect(await lireResultats('Awa Mbemba')).toEqual({});
  });

  it('fails at 12/20 with a stored reference, then keeps the best mark after a worse retry', async () => {
    const { utilisateur } = monter();
    await evaluer(utilisateur, 'module3', 3);
    expect(await message()).toBe('Note obtenue : 12/20 (3/5). Le seuil requis est de 14/20 — relisez le guide et réessayez.Fermer');
    expect(within(carte('module3')).getByText('À reprendre')).toBeTruthy();
    expect((await lireResultats('Awa Mbemba')).module3).toMatchObject({ note: 12, reference: 'CERT-SCP-MODULE3-0042' });

    await evaluer(utilisateur, 'module3', 4);
    await evaluer(utilisateur, 'module3', 2);
    expect(await message()).toBe('Note obtenue : 8/20 (2/5). Le seuil requis est de 14/20 — relisez le guide et réessayez.Fermer');
    expect(within(carte('module3')).getByText('Réussi')).toBeTruthy();
    expect(within(carte('module3')).getByText('16/20')).toBeTruthy();
    expect((await lireResultats('Awa Mbemba')).module3).toEqual({
      note: 16,
      date_reussite: '20/11/2026',
      date_delivrance: '20/11/2026',
      reference: 'CERT-SCP-MODULE3-0042',
    });
  });

  it('cancelling forgets the answers; the message closes', async () => {
    const { utilisateur } = monter();
    await evaluer(utilisateur, 'module1', 2, 2);
    await utilisateur.click(screen.getByRole('button', { name: 'Annuler' }));
    expect(screen.queryByTestId('quiz-formation')).toBeNull();
    await utilisateur.click(screen.getByTestId('evaluer-module1'));
    expect(screen.queryByTestId('message-formation')).toBeNull(); // opening a quiz clears the message
    expect(
      within(screen.getByTestId('quiz-formation'))
        .getAllByRole('radio')
        .some((r) => (r as HTMLInputElement).checked),
    ).toBe(false);
  });

  it('shows the diploma card only once all five modules are passed', async () => {
    for (const module of catalogueModules.slice(0, 4)) await enregistrerEvaluation('Awa Mbemba', module.id, 16, maintenant);
    await enregistrerEvaluation('Awa Mbemba', 'module5', 12, maintenant);
    const { utilisateur } = monter();
    await screen.findByTestId('certificat-module4');
    expect(screen.queryByTestId('bouton-diplome')).toBeNull();

    await evaluer(utilisateur, 'module5', 4);
    expect(screen.getByText('Tous les 5 modules ont atteint le seuil de 14/20.')).toBeTruthy();
    await utilisateur.click(screen.getByTestId('bouton-diplome'));
    expect(screen.getByRole('dialog', { name: 'Titre officiel VELMOR' }).textContent).toContain('DIPL-SCP-0042');
  });

  it('shows only the signed-in learner’s results', async () => {
    await enregistrerEvaluation('Paul Okemba', 'module1', 20, maintenant);
    monter('Awa Mbemba');
    await screen.findByTestId('evaluer-module1');
    await vi.waitFor(() => expect(within(carte('module1')).getByText(/Exercice guidé/).textContent).toContain('Note\u00a0: À évaluer'));
    expect(screen.queryByTestId('certificat-module1')).toBeNull();
  });

  it('starts practice on the chosen module', async () => {
    const { surPratiquer, utilisateur } = monter();
    await utilisateur.click(screen.getByTestId('pratiquer-module4'));
    expect(surPratiquer).toHaveBeenCalledWith('module4');
  });
});
