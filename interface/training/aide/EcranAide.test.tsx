import { cleanup, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { moduleParId } from '../../core/catalogue/catalogue';
import type { DefinitionModule } from '../../core/catalogue/types';
import { EcranAide } from './EcranAide';

afterEach(cleanup);

function afficher(modules?: readonly DefinitionModule[]) {
  const actions = { ouvrirModule: vi.fn(), naviguerVers: vi.fn() };
  render(<EcranAide {...actions} modules={modules} />);
  return actions;
}

const actif = (testId: string) => screen.getByTestId(testId).getAttribute('aria-pressed');

describe('help screen', () => {
  it('opens on "Prise en main" with its two numbered cards, whatever topic was chosen before', async () => {
    afficher();
    await userEvent.click(screen.getByTestId('sujet-aide-module3'));
    cleanup();
    afficher();
    expect(actif('sujet-aide-prise-en-main')).toBe('true');
    expect(actif('sujet-aide-module3')).toBe('false');
    expect(screen.getAllByRole('heading', { level: 3 }).map((h) => h.textContent)).toEqual([
      '1. Travail 100 % hors ligne et données locales',
      '2. Sauvegardes chiffrées et sécurité',
    ]);
    expect(screen.getByText('Paramètres').tagName).toBe('STRONG');
  });

  it('shows the support line and lists the modules by short name in the topic bar', () => {
    afficher();
    expect(screen.getByText(/^Guide pas-à-pas disponible sans Internet · Assistance WhatsApp :/).textContent).toBe(
      'Guide pas-à-pas disponible sans Internet · Assistance WhatsApp : +225 07 00 00 00 00',
    );
    expect(screen.getByRole('group', { name: "Sujets d'aide" }).textContent).toBe(
      'Prise en mainContrats & ForfaitsCalendrier PostsSponsoring & AdsMarques & RéseauCaisse CM',
    );
  });

  it('guides a module in four steps and opens it, and opens the course', async () => {
    const { ouvrirModule, naviguerVers } = afficher();
    await userEvent.click(screen.getByTestId('sujet-aide-module3'));
    expect(actif('sujet-aide-module3')).toBe('true');
    const guide = screen.getByTestId('guide-module-aide');
    const module3 = moduleParId('module3')!;
    expect(guide.querySelector('h3')?.textContent).toBe(`Module : ${module3.nom}`);
    expect(guide.querySelector('p')?.textContent).toBe(`Objet géré : ${module3.objetCentral} · Document associé : ${module3.documents[0].nom}.`);
    expect([...guide.querySelectorAll('li')].map((li) => li.textContent)).toEqual([
      'Touchez le bouton carré « + » en haut à droite de la liste pour ouvrir le formulaire de création.',
      'Renseignez les champs obligatoires : Réf. campagne, Date lancement, Campagne & marque, Régie Ads, Audience & zone, Durée (jours), Budget / jour, État diffusion.',
      "Cliquez sur Ouvrir sur n'importe quelle ligne pour consulter la fiche complète, modifier, partager sur WhatsApp, afficher l'Aperçu A4, Imprimer ou Exporter en PDF.",
      'Utilisez Fiche vierge pour imprimer un relevé papier à remplir sur le terrain puis reporter sans doublon, ou CSV pour exporter / importer vos tableaux.',
    ]);
    await userEvent.click(screen.getByTestId('ouvrir-module-aide'));
    expect(screen.getByTestId('ouvrir-module-aide').textContent).toBe(` Ouvrir ${module3.nom}`);
    expect(ouvrirModule).toHaveBeenCalledWith('module3');

    await userEvent.click(screen.getByRole('button', { name: 'Ouvrir la Formation' }));
    expect(naviguerVers).toHaveBeenCalledWith('formation');
  });

  it('shows "Document A4" for a module without documents', async () => {
    afficher([{ ...moduleParId('module5')!, documents: [] }]);
    await userEvent.click(screen.getByTestId('sujet-aide-module5'));
    expect(screen.getByTestId('guide-module-aide').querySelector('p')?.textContent).toMatch(/· Document associé : Document A4\.$/);
  });

  it('links nowhere outside the application', () => {
    afficher();
    expect(document.querySelectorAll('a[href]')).toHaveLength(0);
  });
});
