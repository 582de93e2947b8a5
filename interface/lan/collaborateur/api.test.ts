import { beforeEach, describe, expect, it } from 'vitest';
import { connecterCollaborateur, demanderSel, rejoindreEquipe, type DemandeConnexion } from './api';
import { libelleAppareil } from './appareil';
import { CLE_JETON } from './jeton';
import { serveurFactice, type ReponseFactice } from './serveurFactice.test-utils';

const DEMANDE: DemandeConnexion = {
  identifiant: 'awa',
  pin_hash_hex: 'a'.repeat(64),
  mot_de_passe_hash_hex: '',
  code_invite: '123456',
  nouveau_sel_hex: '',
  nouveau_pin_hash_hex: '',
  nouveau_mdp_hash_hex: '',
  device_label: 'Ordinateur Windows',
};

beforeEach(() => sessionStorage.clear());

describe('demanderSel', () => {
  it.each([
    ['awa', 'awa'],
    ['  Awa.Diallo ', 'awa.diallo'],
    ['élodie&role=x', '%C3%A9lodie%26role%3Dx'],
  ])('%j is asked as %s', async (saisi, envoye) => {
    const serveur = serveurFactice({ 'GET /api/wifi/salt': { corps: { ok: true, sel_hex: 'ab' } } });
    expect(await demanderSel(saisi, serveur.f)).toEqual({ ok: true, sel_hex: 'ab' });
    expect(serveur.requetes[0].url).toBe(`/api/wifi/salt?identifiant=${envoye}`);
  });
});

describe('rejoindreEquipe', () => {
  it('sends the trimmed code with the device label and hands back the answer whatever its status', async () => {
    const serveur = serveurFactice({
      'POST /api/wifi/rejoindre': { statut: 404, corps: { ok: false, erreur: "Code d'invitation introuvable sur l'appareil maître." } },
    });
    expect(await rejoindreEquipe(' 123456 ', serveur.f)).toEqual({ ok: false, erreur: "Code d'invitation introuvable sur l'appareil maître." });
    expect(serveur.requetes[0].corps).toEqual({ code: '123456', device_label: libelleAppareil() });
  });

  it('throws when the server cannot be reached', async () => {
    await expect(rejoindreEquipe('123456', serveurFactice({ 'POST /api/wifi/rejoindre': 'reseau' }).f)).rejects.toThrow();
  });
});

describe('connecterCollaborateur', () => {
  it.each<[string, ReponseFactice, string | null]>([
    ['accepted with a token', { corps: { ok: true, token: 't'.repeat(64), compte: { id: 'c-1' } } }, 't'.repeat(64)],
    ['refused', { statut: 401, corps: { ok: false, erreur: 'Code PIN incorrect.' } }, null],
    ['ok without a token', { corps: { ok: true } }, null],
    ['an answer that is not JSON', { statut: 502, corps: '<html>', type: 'text/html' }, null],
  ])('%s', async (_nom, reponse, jeton) => {
    const serveur = serveurFactice({ 'POST /api/wifi/login': reponse });
    await connecterCollaborateur(DEMANDE, serveur.f);
    expect(sessionStorage.getItem(CLE_JETON)).toBe(jeton);
    expect(serveur.requetes[0].corps).toEqual(DEMANDE);
  });
});
