import { cleanup, render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { creerPileRetour, FournisseurPileRetour } from '../../ui/retour';
import { FenetreTitre } from './FenetreTitre';
import { genererTitrePdf, type ResultatTitrePdf } from './genererTitrePdf';
import type { TitreFormation } from './types';

vi.mock('./genererTitrePdf', () => ({ genererTitrePdf: vi.fn() }));
const generer = vi.mocked(genererTitrePdf);

const certificat: TitreFormation = {
  typeTitre: 'certificat',
  apprenant: 'Awa Ndiaye',
  moduleNom: 'Réseau « Marques »',
  note: 16,
  dateReussite: '03/02/2026',
  dateDelivrance: '05/02/2026',
  reference: 'CERT-SCP-MODULE4-0042',
};

function monter(titre: TitreFormation = certificat) {
  const pile = creerPileRetour();
  const surFermer = vi.fn();
  const surMessage = vi.fn();
  render(
    <FournisseurPileRetour value={pile}>
      <FenetreTitre titre={titre} surFermer={surFermer} surMessage={surMessage} />
    </FournisseurPileRetour>,
  );
  return { pile, surFermer, surMessage, utilisateur: userEvent.setup() };
}

type Montage = ReturnType<typeof monter>;

afterEach(() => {
  cleanup();
  generer.mockReset();
});

describe('the title dialog', () => {
  it.each([
    [
      certificat,
      'Certificat de réussite VELMOR',
      'VELMOR certifie que Awa Ndiaye a réussi le module « Réseau « Marques » » de VELMOR Studio CM Pro avec la note vérifiée de 16/20.',
    ],
    [
      { ...certificat, typeTitre: 'diplome', moduleNom: undefined, note: undefined, reference: 'DIPL-SCP-4821' },
      'Diplôme officiel VELMOR',
      "VELMOR certifie que Awa Ndiaye a réussi l'intégralité des 5 modules de formation à l'utilisation de VELMOR Studio CM Pro.",
    ],
  ] as [TitreFormation, string, string][])('previews the %#th kind of title with its number and the maker images', (titre, entete, declaration) => {
    monter(titre);
    const fenetre = screen.getByRole('dialog', { name: 'Titre officiel VELMOR' });
    expect(screen.getByRole('heading', { level: 2 }).textContent).toBe(entete);
    expect(fenetre.textContent).toContain(declaration);
    expect(fenetre.textContent).toContain('Réf. : ' + titre.reference);
    expect(fenetre.textContent).toContain('Fait à Brazzaville, le 05/02/2026');
    expect(screen.getByAltText('Cachet circulaire officiel VELMOR').getAttribute('src')).toMatch(/^data:image\/png;base64,/);
  });

  it.each([
    [
      'the saver message',
      async () => ({ ok: true, message: 'Fichier enregistré dans : /Documents/x.pdf' }) as ResultatTitrePdf,
      'Fichier enregistré dans : /Documents/x.pdf',
    ],
    ['a fixed text when the saver gives none', async () => ({ ok: true, message: '' }) as ResultatTitrePdf, 'Titre PDF généré.'],
    [
      'a failed save as the saver words it',
      async () => ({ ok: false, message: "Échec d'enregistrement Linux : disque plein" }) as ResultatTitrePdf,
      "Échec d'enregistrement Linux : disque plein",
    ],
    [
      'a rendering error',
      async () => Promise.reject(new Error("le moteur PDF n'a pas pu produire le document")),
      "Erreur export PDF : le moteur PDF n'a pas pu produire le document",
    ],
  ])('downloads the PDF of the title and reports %s', async (_cas, resultat, attendu) => {
    generer.mockImplementation(resultat);
    const { surMessage, utilisateur } = monter();
    await utilisateur.click(screen.getByTestId('telecharger-titre-pdf'));
    await waitFor(() => expect(surMessage).toHaveBeenCalledWith(attendu));
    expect(generer).toHaveBeenCalledWith(certificat);
    expect(screen.getByRole('status').textContent).toBe(attendu);
    expect(screen.getByTestId('telecharger-titre-pdf')).toHaveProperty('disabled', false);
  });

  it.each([
    ['its button', async ({ utilisateur }: Montage) => utilisateur.click(screen.getByRole('button', { name: 'Fermer' }))],
    ['Escape', async ({ utilisateur }: Montage) => utilisateur.keyboard('{Escape}')],
    ['a back request', async ({ pile }: Montage) => expect(pile.fermerSommet()).toBe(true)],
  ])('closes with %s', async (_moyen, fermer) => {
    const montage = monter();
    await fermer(montage);
    expect(montage.surFermer).toHaveBeenCalledOnce();
  });
});
