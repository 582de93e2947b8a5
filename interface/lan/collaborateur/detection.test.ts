import { describe, expect, it } from 'vitest';
import { detecterModeSecondaire } from './detection';
import { serveurFactice, type ReponseFactice } from './serveurFactice.test-utils';

const INFO = { ok: true, mode_principal: true, app_nom: 'VELMOR Studio CM Pro', app_version: '1.0.1', structure_nom: 'Studio Kiam', revision: 7 };

function page(marque: boolean): Document {
  const doc = document.implementation.createHTMLDocument('page');
  if (marque) {
    const meta = doc.createElement('meta');
    meta.setAttribute('name', 'velmor-wifi-host');
    meta.setAttribute('content', '1');
    doc.head.appendChild(meta);
  }
  return doc;
}

interface Cas {
  nom: string;
  url: string;
  marque?: boolean;
  hote?: boolean;
  info?: ReponseFactice;
  secondaire: boolean;
  demande: boolean;
}

const cas: Cas[] = [
  { nom: "the host's own window", url: 'velmor://app/index.html', hote: true, secondaire: false, demande: false },
  { nom: 'a plain page without marker or link', url: 'http://127.0.0.1:5173/', secondaire: false, demande: false },
  { nom: 'marker, server answers mode_principal', url: 'http://127.0.0.1:47820/', marque: true, info: { corps: INFO }, secondaire: true, demande: true },
  { nom: 'marker, JSON without mode_principal', url: 'http://127.0.0.1:47820/', marque: true, info: { corps: { ok: true } }, secondaire: false, demande: true },
  {
    nom: 'join path, JSON without mode_principal',
    url: 'http://127.0.0.1:47820/rejoindre-equipe',
    info: { corps: { ok: true } },
    secondaire: true,
    demande: true,
  },
  {
    nom: 'marker, 2xx HTML answer',
    url: 'http://127.0.0.1:47820/',
    marque: true,
    info: { corps: '<html></html>', type: 'text/html' },
    secondaire: false,
    demande: true,
  },
  {
    nom: 'join path, 2xx HTML answer',
    url: 'http://127.0.0.1:47820/rejoindre-equipe',
    info: { corps: '<html></html>', type: 'text/html' },
    secondaire: false,
    demande: true,
  },
  { nom: 'marker, non-2xx answer', url: 'http://127.0.0.1:47820/', marque: true, info: { statut: 500 }, secondaire: false, demande: true },
  { nom: 'invite link, non-2xx answer', url: 'http://127.0.0.1:47820/?invite=123456', info: { statut: 503 }, secondaire: true, demande: true },
  { nom: 'join path, network failure', url: 'http://127.0.0.1:47820/rejoindre-equipe?x=1', info: 'reseau', secondaire: true, demande: true },
  { nom: 'marker, network failure', url: 'http://127.0.0.1:47820/', marque: true, info: 'reseau', secondaire: false, demande: true },
  { nom: 'host bridge but an invite link', url: 'http://127.0.0.1:47820/?invite=654321', hote: true, info: 'reseau', secondaire: true, demande: true },
];

describe('detecterModeSecondaire', () => {
  it.each(cas)('$nom', async ({ url, marque, hote, info, secondaire, demande }) => {
    const serveur = serveurFactice(info ? { 'GET /api/wifi/info': info } : {});
    const mode = await detecterModeSecondaire({ url, document: page(marque === true), hotePresent: hote === true, fetch: serveur.f });
    expect(mode.estSecondaire).toBe(secondaire);
    expect(serveur.requetes.length > 0).toBe(demande);
  });

  it("keeps the server's identity and the trimmed invite value, and asks for JSON", async () => {
    const serveur = serveurFactice({ 'GET /api/wifi/info': { corps: INFO } });
    const mode = await detecterModeSecondaire({
      url: 'http://127.0.0.1:47820/rejoindre-equipe?invite=%20123456%20',
      document: page(false),
      hotePresent: false,
      fetch: serveur.f,
    });
    expect(mode).toEqual({
      estSecondaire: true,
      inviteParam: '123456',
      app_nom: 'VELMOR Studio CM Pro',
      app_version: '1.0.1',
      structure_nom: 'Studio Kiam',
      revision: 7,
    });
    expect(serveur.requetes[0].entetes.get('Accept')).toBe('application/json');
  });
});
