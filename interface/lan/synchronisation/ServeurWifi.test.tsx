import { cleanup, render, waitFor } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installerHote, retirerHote } from '../../bridge/hote.test-utils';
import { enregistrerFiche } from '../../core';
import { baseVierge } from '../../core/stockage/baseDeTest.test-utils';
import { etatServeurCourant, definirEtatServeur } from './magasinEtat';
import { ServeurWifiProvider } from './ServeurWifi';
import { etatParDefaut } from '../serveur/etat';

function hote(actif: boolean) {
  const publies: string[] = [];
  const invoquer = vi.fn(async (commande: string, args: Record<string, unknown>) => {
    if (commande === 'etat_serveur_wifi') {
      return JSON.stringify({ actif, ip: '192.168.1.20', port: 47820, url_base: actif ? 'http://192.168.1.20:47820' : '', sessions: [], revision: 3 });
    }
    if (commande === 'maj_snapshot_wifi') {
      publies.push(String(args.snapshotJson));
      return '{"ok":true,"revision":4}';
    }
    return JSON.stringify({ mutations: [], comptes_maj: null, invitations_maj: null });
  });
  installerHote({ invoquer });
  return { invoquer, publies };
}

beforeEach(() => {
  baseVierge();
  definirEtatServeur(etatParDefaut());
});
afterEach(() => {
  cleanup();
  retirerHote();
});

describe('ServeurWifiProvider', () => {
  it('shows a server left running as running, and publishes a local save without waiting for the cycle', async () => {
    const { publies } = hote(true);
    render(<ServeurWifiProvider utilisateur="Jean" />);
    await waitFor(() => expect(etatServeurCourant()).toMatchObject({ actif: true, url_base: 'http://192.168.1.20:47820', revision: 3 }));

    await enregistrerFiche('contrats_social_media', { id: 'f-1', nom_client: 'Alpha' }, 'Jean');
    await waitFor(() => expect(publies.some((snapshot) => snapshot.includes('"nom_client":"Alpha"'))).toBe(true), { timeout: 1500 });
  });

  it('publishes nothing while the server is stopped', async () => {
    const { invoquer } = hote(false);
    render(<ServeurWifiProvider utilisateur="Jean" />);
    await waitFor(() => expect(invoquer).toHaveBeenCalledWith('etat_serveur_wifi', {}));
    await enregistrerFiche('contrats_social_media', { id: 'f-1', nom_client: 'Alpha' }, 'Jean');
    await new Promise((fin) => setTimeout(fin, 500));
    expect(invoquer.mock.calls.map(([commande]) => commande)).toEqual(['etat_serveur_wifi']);
  });
});
