import { act, cleanup, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

import { TableauDeBord } from './TableauDeBord';
import { baseVierge } from '../core/stockage/baseDeTest.test-utils';
import { creerCleAuto } from '../sync/sauvegarde-auto/cle';
import { planificateurAuto } from '../sync/sauvegarde-auto/gestionnaire';
import { oublierMagasinsDeModule } from '../ui/magasin/magasins.test-utils';
import { installerHoteDeTest, retirerHoteDeTest, type HoteDeTest } from '../sync/sauvegarde-auto/hoteDeTest.test-utils';
import { structureParDefaut } from '../core';

let hote: HoteDeTest;

function accueil(connexionWifi?: { enLigne: boolean }, surParametres?: () => void) {
  render(
    <TableauDeBord
      compte={{ identifiant: 'awa', nom_complet: 'Awa Koné', role: 'proprietaire' }}
      structure={structureParDefaut()}
      compteurs={null}
      idAppareil="SCP-0A1B2C3D"
      connexionWifi={connexionWifi}
      peutChargerExemples={false}
      surChargerExemples={async () => undefined}
      surGuide={() => undefined}
      surParametres={surParametres}
      surModule={() => undefined}
    />,
  );
}

/** A lock after a change, as the session's trigger asks for it. */
async function verrouillerApresChangement() {
  await act(async () => {
    planificateurAuto().noterChangement();
    await planificateurAuto().demander('verrouillage');
  });
}

const alerte = () => screen.queryByTestId('texte-alerte-sauvegarde-auto')?.textContent ?? null;

beforeEach(async () => {
  baseVierge();
  localStorage.clear();
  hote = installerHoteDeTest();
  hote.cle = JSON.stringify(await creerCleAuto('Tournesol 2026!', '/media/cle-usb/Velmor', 1_000));
});

afterEach(() => {
  cleanup();
  retirerHoteDeTest();
});

describe('the home dashboard after an automatic backup failed', () => {
  it('shows the reason until a later backup succeeds, across a restart', async () => {
    accueil();
    expect(alerte()).toBeNull();
    hote.refus.set('ecrire_sauvegarde_auto', "Création dossier impossible : un élément du chemin n'est pas un dossier");
    await verrouillerApresChangement();
    expect(alerte()).toMatch(
      /^Sauvegarde automatique en échec \(\d{2}\/\d{2}\/\d{4} à \d{2}:\d{2}\) : Création dossier impossible : un élément du chemin n'est pas un dossier \(dossier « \/media\/cle-usb\/Velmor »\)\. Vos dernières modifications ne sont pas encore sauvegardées : vérifiez le dossier dans Paramètres › Sauvegardes automatiques\.$/,
    );
    expect(screen.getByRole('alert').textContent).toContain(alerte());

    cleanup();
    oublierMagasinsDeModule();
    accueil();
    expect(alerte()).not.toBeNull();

    hote.refus.clear();
    // The failed backup saved nothing: the next lock tries again without a new change.
    await act(async () => {
      await planificateurAuto().demander('verrouillage');
    });
    expect(alerte()).toBeNull();
    expect([...hote.fichiers.keys()]).toEqual([expect.stringMatching(/^VELMOR-auto-.+\.json$/)]);
  });

  it('is not shown in a collaborator’s browser', async () => {
    hote.refus.set('ecrire_sauvegarde_auto', 'Écriture fichier impossible : espace disque insuffisant');
    await verrouillerApresChangement();
    accueil({ enLigne: true });
    expect(alerte()).toBeNull();
  });

  it('leads to the settings screen, where the folder is mended, when the role may open it', async () => {
    hote.refus.set('ecrire_sauvegarde_auto', 'Écriture fichier impossible : espace disque insuffisant');
    await verrouillerApresChangement();
    accueil();
    expect(screen.queryByTestId('btn-parametres-alerte-sauvegarde')).toBeNull();
    cleanup();
    const surParametres = vi.fn();
    accueil(undefined, surParametres);
    await userEvent.setup().click(screen.getByRole('button', { name: 'Ouvrir les paramètres' }));
    expect(surParametres).toHaveBeenCalledTimes(1);
  });
});
