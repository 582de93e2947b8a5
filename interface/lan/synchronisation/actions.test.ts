import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installerHote, retirerHote } from '../../bridge/hote.test-utils';
import { baseVierge, journalComplet } from '../../core/stockage/baseDeTest.test-utils';
import { etatServeurCourant, definirEtatServeur } from './magasinEtat';
import { MESSAGE_APERCU_NAVIGATEUR } from '../serveur/messages';
import { basculerServeurWifi, revoquerAppareilWifi } from './actions';
import { etatParDefaut } from '../serveur/etat';

const SESSION = {
  token: '0123456789abcdef',
  identifiant: 'awa',
  nom_complet: 'Awa Diallo',
  role: 'operateur',
  device_label: 'Tablette',
  derniere_activite_ms: 1,
};

function hote(reponses: Record<string, () => string | null>) {
  const invoquer = vi.fn(async (commande: string, _args: Record<string, unknown>) => reponses[commande]?.() ?? null);
  installerHote({ invoquer });
  return invoquer;
}

beforeEach(() => {
  baseVierge();
  definirEtatServeur(etatParDefaut());
});
afterEach(() => {
  retirerHote();
});

describe('basculerServeurWifi', () => {
  it('explains the browser preview when there is no host', async () => {
    expect(await basculerServeurWifi('Jean')).toBe(MESSAGE_APERCU_NAVIGATEUR);
    expect(await journalComplet()).toEqual([]);
  });

  it('starts with the snapshot on port 47820, then stops, journaling both', async () => {
    const invoquer = hote({
      demarrer_serveur_wifi: () =>
        JSON.stringify({ actif: true, ip: '192.168.1.20', port: 47820, url_base: 'http://192.168.1.20:47820', sessions: [SESSION], revision: 1 }),
    });
    expect(await basculerServeurWifi('Jean')).toBe(
      "Partage Wi-Fi local actif sur http://192.168.1.20:47820. Vos collaborateurs peuvent scanner le QR Code ou ouvrir le lien d'invitation.",
    );
    expect(invoquer.mock.calls[0]![1]).toMatchObject({ port: 47820, snapshotJson: expect.stringContaining('"app_nom":"VELMOR Studio CM Pro"') });
    expect(etatServeurCourant()).toMatchObject({ actif: true, sessions: [SESSION] });

    expect(await basculerServeurWifi(null)).toBe('Partage Wi-Fi local arrêté. Aucun appareil secondaire ne peut plus se connecter.');
    expect(etatServeurCourant()).toEqual(etatParDefaut());
    expect((await journalComplet()).map((e) => [e.utilisateur, e.action, e.cible, e.details])).toEqual([
      ['Jean', 'DEMARRAGE_WIFI_LOCAL', 'http://192.168.1.20:47820', 'actif'],
      ['proprietaire', 'ARRET_WIFI_LOCAL', 'serveur_lan', 'arrete'],
    ]);
  });

  it("shows the host's refusal and stays stopped", async () => {
    hote({
      demarrer_serveur_wifi: () => {
        throw new Error('port 47820 déjà utilisé');
      },
    });
    expect(await basculerServeurWifi('Jean')).toBe('Impossible de basculer le serveur Wi-Fi local : port 47820 déjà utilisé');
    expect(etatServeurCourant().actif).toBe(false);
  });
});

describe('revoquerAppareilWifi', () => {
  it('revokes by token, journals the device and drops its row', async () => {
    const invoquer = hote({});
    definirEtatServeur({ ...etatParDefaut(), actif: true, sessions: [SESSION, { ...SESSION, token: 'autre' }] });
    expect(await revoquerAppareilWifi('Jean', SESSION)).toBe('Appareil « awa (Tablette) » déconnecté et révoqué immédiatement.');
    expect(invoquer).toHaveBeenCalledWith('revoquer_session_wifi', { token: '0123456789abcdef' });
    expect(etatServeurCourant().sessions.map((s) => s.token)).toEqual(['autre']);
    expect((await journalComplet()).map((e) => [e.action, e.cible, e.details])).toEqual([['REVOCATION_APPAREIL_WIFI', 'awa (Tablette)', '0123456789']]);
  });
});
