import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { catalogueModules, ecrireDansTransaction, lireFiches, TABLE_PARAMETRES, lireDansTransaction } from '../core';
import { baseVierge, journalComplet } from '../core/stockage/baseDeTest.test-utils';
import { useAffichageFormulaire } from '../accounts/affichage/useAffichage';
import { structureParDefaut, type Structure } from '../core/structure/structure';
import { EcranParametres } from './EcranParametres';

beforeEach(() => {
  baseVierge();
  localStorage.clear();
});
afterEach(cleanup);

const COMPTE_ID = 'id-mireille';

/** The profile in memory as the shell holds it, read back by the tests. */
let enMemoire: Structure;

function Harnais({ initiale, compact, donneesModifiees }: { initiale: Structure; compact: boolean; donneesModifiees: () => void }) {
  const [structure, setStructure] = useState(initiale);
  enMemoire = structure;
  const { affichage, definirAffichage } = useAffichageFormulaire(COMPTE_ID, compact);
  return (
    <EcranParametres
      utilisateur={{ identifiant: 'Mireille', nomComplet: 'Mireille Kanza', role: 'proprietaire' }}
      structure={structure}
      definirStructure={setStructure}
      affichage={{ compact, affichageFormulaire: affichage, definirAffichageFormulaire: definirAffichage }}
      donneesModifiees={donneesModifiees}
    />
  );
}

function ouvrir({ structure = structureParDefaut(), compact = false } = {}) {
  const donneesModifiees = vi.fn();
  render(<Harnais initiale={structure} compact={compact} donneesModifiees={donneesModifiees} />);
  return { utilisateur: userEvent.setup(), donneesModifiees };
}

const message = () => screen.getByTestId('message-parametres').firstChild?.textContent;
const stockee = async () =>
  (await lireDansTransaction([TABLE_PARAMETRES], (t) => t.objectStore(TABLE_PARAMETRES).get('structure')))?.valeur as Structure | undefined;
const journal = async () => (await journalComplet()).map(({ utilisateur, action, cible, details }) => [utilisateur, action, cible, details]);
const image = (octets: number[], nom = 'image.png') => new File([new Uint8Array(octets)], nom, { type: 'image/png' });
const PNG = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 1, 2, 3];
const DATA_PNG = `data:image/png;base64,${Buffer.from(PNG).toString('base64')}`;

describe('identity card', () => {
  it.each([
    ["Côte d'Ivoire", 'CI', 'FCFA', "Côte d'Ivoire\nDevise : FCFA (XOF)"],
    ['République démocratique du Congo', 'CD', 'CDF', 'République démocratique du Congo\nDevise : CDF (CDF)'],
  ])('choosing %s sets code, currency and replaces the mentions, stored only on save', async (nom, code, devise, mentions) => {
    const { utilisateur } = ouvrir({ structure: { ...structureParDefaut(), mentionsDroite: 'Mentions tapées à la main' } });
    await utilisateur.selectOptions(screen.getByLabelText('Pays & devise'), screen.getByRole('option', { name: new RegExp(`^${nom} \\(`) }));
    expect(enMemoire).toMatchObject({ paysCode: code, devise, mentionsDroite: mentions });
    expect((screen.getByLabelText('Mentions en-tête A4') as HTMLTextAreaElement).value).toBe(mentions);
    expect(await stockee()).toBeUndefined();

    await utilisateur.click(screen.getByTestId('btn-sauver-structure'));
    await waitFor(() => expect(message()).toBe('Identité et préférences documentaires enregistrées.'));
    expect(await stockee()).toMatchObject({ paysCode: code, devise, mentionsDroite: mentions });
  });

  it.each([
    ["the old country's default city follows the country", null, 'Abidjan'],
    ['an emptied city takes the new country one', '', 'Abidjan'],
    ['a city typed by hand is kept', 'Pointe-Noire', 'Pointe-Noire'],
  ])("signing city when the country changes from the Republic of the Congo to Côte d'Ivoire: %s", async (_cas, saisie, attendue) => {
    const { utilisateur } = ouvrir();
    const ville = screen.getByLabelText('Ville signature') as HTMLInputElement;
    expect(ville.value).toBe('Brazzaville');
    if (saisie !== null) {
      await utilisateur.clear(ville);
      if (saisie) await utilisateur.type(ville, saisie);
    }
    await utilisateur.selectOptions(screen.getByLabelText('Pays & devise'), 'CI');
    expect(ville.value).toBe(attendue);
    expect(enMemoire).toMatchObject({ paysCode: 'CI', villeSignature: attendue });

    await utilisateur.click(screen.getByTestId('btn-sauver-structure'));
    await waitFor(() => expect(message()).toBe('Identité et préférences documentaires enregistrées.'));
    expect(await stockee()).toMatchObject({ paysCode: 'CI', villeSignature: attendue });
  });

  it('shows an unknown stored country as the Republic of the Congo', () => {
    ouvrir({ structure: { ...structureParDefaut(), paysCode: 'ZZ' } });
    expect((screen.getByLabelText('Pays & devise') as HTMLSelectElement).selectedOptions[0].textContent).toBe('République du Congo (+242 — FCFA)');
  });

  it('stores a typed name with the next checkbox, since every store writes the whole profile in memory', async () => {
    const { utilisateur } = ouvrir();
    await utilisateur.clear(screen.getByTestId('param-nom-org'));
    await utilisateur.type(screen.getByTestId('param-nom-org'), 'Studio Ndolo');
    expect(enMemoire.nomOrganisme).toBe('Studio Ndolo');
    expect(await stockee()).toBeUndefined();

    await utilisateur.click(screen.getByTestId('case-apposer-signature'));
    await waitFor(() => expect(message()).toBe('Identité et préférences documentaires enregistrées.'));
    expect(await stockee()).toMatchObject({ nomOrganisme: 'Studio Ndolo', apposerSignature: true });
    expect(await journal()).toEqual([['Mireille', 'MAJ_PARAMETRES', 'structure', 'Studio Ndolo']]);

    await utilisateur.click(screen.getByRole('button', { name: 'Fermer' }));
    expect(screen.queryByTestId('message-parametres')).toBeNull();
  });
});

describe('visuals card', () => {
  it.each([
    ['logo', 'logoDataUrl', 'afficherLogo', 'case-afficher-logo', '80px'],
    ['signature', 'signatureDataUrl', 'apposerSignature', 'case-apposer-signature', '80px'],
    ['cachet', 'cachetDataUrl', 'apposerCachet', 'case-apposer-cachet', '44px'],
  ] as const)('importing a %s stores it with its flag on and shows its preview', async (genre, champ, drapeau, idCase, largeurMax) => {
    const { utilisateur } = ouvrir();
    expect(screen.queryByTestId(`apercu-${genre}`)).toBeNull();
    const picker = screen.getByTestId(`input-${genre}`) as HTMLInputElement;
    expect(picker.accept).toBe('image/png,image/jpeg,image/webp');
    await utilisateur.upload(picker, image(PNG));

    await waitFor(() => expect(message()).toBe('Visuel importé et activé pour vos documents A4.'));
    expect(await stockee()).toMatchObject({ [champ]: DATA_PNG, [drapeau]: true });
    expect(await journal()).toEqual([['Mireille', 'MAJ_PARAMETRES', 'structure', 'Mon Entreprise']]);
    expect((screen.getByTestId(idCase) as HTMLInputElement).checked).toBe(true);
    const apercu = screen.getByTestId(`apercu-${genre}`) as HTMLImageElement;
    expect([apercu.src, apercu.style.height, apercu.style.maxWidth]).toEqual([DATA_PNG, '34px', largeurMax]);
    expect(picker.value).toBe('');
  });

  it.each([
    ['a GIF named .png', image([...'GIF89a'].map((c) => c.charCodeAt(0))), 'Image refusée : choisissez un fichier PNG, JPEG ou WebP de 2 Mo au plus.'],
    ['a PNG over 2 MiB', image([...PNG, ...new Array(2 * 1024 * 1024).fill(0)]), 'Image refusée : choisissez un fichier PNG, JPEG ou WebP de 2 Mo au plus.'],
    ['a text file', new File(['bonjour'], 'logo.png', { type: 'image/png' }), 'Image refusée : choisissez un fichier PNG, JPEG ou WebP de 2 Mo au plus.'],
  ])('refuses %s and stores nothing', async (_cas, fichier, attendu) => {
    const { utilisateur } = ouvrir();
    await utilisateur.upload(screen.getByTestId('input-logo'), fichier);
    await waitFor(() => expect(message()).toBe(attendu));
    expect(await stockee()).toBeUndefined();
    expect(await journal()).toEqual([]);
    expect(enMemoire).toEqual(structureParDefaut());
    expect(screen.queryByTestId('apercu-logo')).toBeNull();
  });

  it('says so when the file cannot be read, and stores nothing', async () => {
    ouvrir();
    const illisible = image(PNG);
    Object.defineProperty(illisible, 'arrayBuffer', { value: () => Promise.reject(new DOMException('lecture', 'NotReadableError')) });
    fireEvent.change(screen.getByTestId('input-signature'), { target: { files: [illisible] } });
    await waitFor(() => expect(message()).toBe('Impossible de charger ce fichier image.'));
    expect(await stockee()).toBeUndefined();
    expect(enMemoire).toEqual(structureParDefaut());
  });

  it('"Retour au manuscrit" turns signature and stamp off but keeps the images; ticking again brings the same signature back', async () => {
    const { utilisateur } = ouvrir({
      structure: {
        ...structureParDefaut(),
        afficherLogo: true,
        apposerSignature: true,
        apposerCachet: true,
        signatureDataUrl: DATA_PNG,
        cachetDataUrl: DATA_PNG,
      },
    });
    await utilisateur.click(screen.getByTestId('btn-retour-manuscrit'));
    await waitFor(() => expect(message()).toBe('Retour au manuscrit activé : vos documents laissent un espace libre pour signature manuelle.'));
    expect(await stockee()).toMatchObject({
      afficherLogo: true,
      apposerSignature: false,
      apposerCachet: false,
      signatureDataUrl: DATA_PNG,
      cachetDataUrl: DATA_PNG,
    });
    expect(screen.getByTestId('apercu-signature')).toBeTruthy();

    await utilisateur.click(screen.getByTestId('case-apposer-signature'));
    await waitFor(async () => expect(await stockee()).toMatchObject({ apposerSignature: true, signatureDataUrl: DATA_PNG }));
  });
});

describe('orientation card', () => {
  it('shows the stored orientations, stores a choice with a message, and resets to the recommended ones', async () => {
    localStorage.setItem('velmor-doc-orientation-v1', JSON.stringify({ liste: 'portrait' }));
    const { utilisateur } = ouvrir();
    const choisi = (type: string) => screen.getByTestId(`param-orientation-${type}-selecteur`).querySelector('[aria-checked="true"]')?.textContent;
    expect(['fiche', 'liste', 'vierge'].map(choisi)).toEqual(['Portrait', 'Portrait', 'Paysage']);

    await utilisateur.click(screen.getByTestId('param-orientation-fiche-landscape'));
    expect(JSON.parse(localStorage.getItem('velmor-doc-orientation-v1')!)).toMatchObject({ fiche: 'landscape', liste: 'portrait', derniere: 'landscape' });
    expect(message()).toBe('Orientation par défaut enregistrée — Fiches détaillées : Paysage (A4 horizontal).');

    await utilisateur.click(screen.getByTestId('btn-reset-orientations'));
    expect(localStorage.getItem('velmor-doc-orientation-v1')).toBeNull();
    expect(['fiche', 'liste', 'vierge'].map(choisi)).toEqual(['Portrait', 'Paysage', 'Paysage']);
  });
});

describe('display card', () => {
  it.each([
    [false, 'px', 'Saisie confortable 16 px — hauteur et espacement appliqués', 'Rétablir les valeurs par défaut', 'velmor-form-affichage', [44, 8]],
    [true, 'dp', 'Saisie 40 dp / 2 dp — compacte et confortable', 'Rétablir par défaut (40 dp / 2 dp)', 'velmor-form-affichage-android', [40, 2]],
  ] as const)(
    'compact %s: sliders in %s stored for the account at each move, reset to the layout defaults',
    async (compact, unite, apercu, reinitialiser, cle, defauts) => {
      const { utilisateur } = ouvrir({ compact });
      expect(screen.queryByTestId('rubriques-parametres') !== null).toBe(compact);
      expect((screen.getByLabelText('Exemple de libellé') as HTMLInputElement).value).toBe(apercu);
      expect(screen.getByTestId('btn-reset-reglages-form').textContent).toBe(reinitialiser);

      fireEvent.change(screen.getByTestId('slider-hauteur-champs'), { target: { value: '50' } });
      fireEvent.change(screen.getByTestId('slider-espacement-libelle'), { target: { value: '12' } });
      expect(screen.getByText(`Hauteur (50 ${unite})`)).toBeTruthy();
      expect(screen.getByText(`Écart libellé (12 ${unite})`)).toBeTruthy();
      expect(JSON.parse(localStorage.getItem(`${cle}-${COMPTE_ID}`)!)).toEqual({
        hauteurChampPx: 50,
        espacementLibellePx: 12,
        personnaliseParUtilisateur: true,
        versionSchema: 2,
      });
      expect(document.documentElement.style.getPropertyValue('--velmor-field-height')).toBe('50px');

      await utilisateur.click(screen.getByTestId('btn-reset-reglages-form'));
      expect(screen.getByText(`Hauteur (${defauts[0]} ${unite})`)).toBeTruthy();
      expect(JSON.parse(localStorage.getItem(`${cle}-${COMPTE_ID}`)!)).toMatchObject({ hauteurChampPx: defauts[0], espacementLibellePx: defauts[1] });
    },
  );

  it('leads a phone user from a chip to its card', async () => {
    const { utilisateur } = ouvrir({ compact: true });
    await utilisateur.click(screen.getByRole('button', { name: 'Orientation' }));
    expect(document.activeElement).toBe(screen.getByTestId('bloc-orientation-parametres'));
  });

  it('generates then clears the examples with the same number, keeps user records and recounts each time', async () => {
    const module = catalogueModules[0];
    await ecrireDansTransaction([module.table], (t) => t.objectStore(module.table).put({ id: 'reelle', est_exemple: false }));
    const { utilisateur, donneesModifiees } = ouvrir();
    expect(screen.getByTestId('btn-exporter-sauvegarde')).toBeTruthy();
    expect(screen.getByTestId('input-restaurer-sauvegarde')).toBeTruthy();

    await utilisateur.click(screen.getByTestId('btn-generer-exemples'));
    await waitFor(() => expect(message()).toBe('15 exemples créés.'));
    expect(donneesModifiees).toHaveBeenCalled();
    donneesModifiees.mockClear();
    await utilisateur.click(screen.getByTestId('btn-effacer-exemples'));
    await waitFor(() => expect(message()).toBe('15 exemples supprimés (vos fiches réelles sont préservées).'));
    expect(donneesModifiees).toHaveBeenCalled();
    expect((await lireFiches(module.table)).map((fiche) => fiche.id)).toEqual(['reelle']);
    expect((await journal()).map(([qui, action]) => [qui, action])).toEqual([
      ['Mireille', 'GENERATION_EXEMPLES'],
      ['Mireille', 'EFFACEMENT_EXEMPLES'],
    ]);
  });
});
