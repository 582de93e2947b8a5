import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { baseVierge } from '../../core/stockage/baseDeTest.test-utils';
import { creerInvitation } from './creation';
import { enregistrerInvitations, lireInvitations, ajouterInvitation } from './stockage';
import { messageInvitation } from './message';
import { validerInvitation } from './validation';
import type { Invitation } from './invitation';

const COMPTE = { id: 'c-1', identifiant: 'awa', nom_complet: 'Awa Diallo', telephone_whatsapp: '+242 06 000 00 00' };
const CREATION = Date.UTC(2026, 10, 20, 8, 15, 30, 123);

beforeEach(baseVierge);
afterEach(() => vi.restoreAllMocks());

function tirage(valeur: number) {
  vi.spyOn(crypto, 'getRandomValues').mockImplementation((tableau) => {
    (tableau as Uint32Array)[0] = valeur;
    return tableau;
  });
}

describe('creerInvitation', () => {
  it('draws six digits, links the join screen and lasts 15 minutes', () => {
    tirage(4_294_967_295);
    const invitation = creerInvitation(COMPTE, 'http://192.168.1.20:47820//', CREATION);
    expect(invitation).toEqual({
      code: '967295',
      collaborateur_id: 'c-1',
      identifiant: 'awa',
      nom_complet: 'Awa Diallo',
      telephone_whatsapp: '+242 06 000 00 00',
      lien_local: 'http://192.168.1.20:47820/rejoindre-equipe?invite=967295',
      cree_le: '2026-11-20T08:15:30.123Z',
      expire_le: '2026-11-20T08:30:30.123Z',
      expire_le_ms: CREATION + 900_000,
      statut: 'active',
    });
    expect(Object.keys(invitation)).toEqual([
      'code',
      'collaborateur_id',
      'identifiant',
      'nom_complet',
      'telephone_whatsapp',
      'lien_local',
      'cree_le',
      'expire_le',
      'expire_le_ms',
      'statut',
    ]);
  });

  it('pads small draws with zeros', () => {
    tirage(1_000_042);
    expect(creerInvitation({ id: 'c', identifiant: 'x', nom_complet: 'X' }, 'http://h', CREATION)).toMatchObject({ code: '000042', telephone_whatsapp: '' });
  });
});

describe('validerInvitation', () => {
  const invitation = (statut: string): Invitation => ({ ...creerInvitation(COMPTE, 'http://h', CREATION), code: '123456', statut });
  const expire = 'Cette invitation de 15 minutes a expiré. Demandez-en une nouvelle au propriétaire.';

  it.each([
    ['the right code at exactly 15 minutes', 'active', ' 123456 ', CREATION + 900_000, null],
    ['15 minutes and 1 second later', 'active', '123456', CREATION + 901_000, expire],
    ['a wrong code in time', 'active', '654321', CREATION, "Code d'invitation incorrect."],
    ['a used invitation, even expired', 'consommee', '000000', CREATION + 901_000, 'Cette invitation a déjà été utilisée.'],
    ['a cancelled one before anything else', 'annulee', '000000', CREATION + 901_000, 'Cette invitation a été annulée.'],
    ['an expired one with a wrong code', 'active', '000000', CREATION + 901_000, expire],
  ])('%s', (_cas, statut, saisi, maintenant, message) => {
    expect(validerInvitation(invitation(statut), saisi, maintenant)).toEqual(message === null ? { valide: true } : { valide: false, message });
  });
});

describe('the stored list', () => {
  it('keeps the 30 newest, newest first: the 31st drops the oldest', async () => {
    const liste = Array.from({ length: 30 }, (_, rang) => ({ ...creerInvitation(COMPTE, 'http://h', CREATION), code: String(rang).padStart(6, '0') }));
    await enregistrerInvitations(liste.reverse());
    const trenteEtUnieme = { ...creerInvitation(COMPTE, 'http://h', CREATION), code: '999999' };
    await ajouterInvitation(trenteEtUnieme);
    const codes = (await lireInvitations()).map((lue) => lue.code);
    expect(codes).toHaveLength(30);
    expect(codes[0]).toBe('999999');
    expect(codes[1]).toBe('000029');
    expect(codes).not.toContain('000000');
  });
});

describe('messageInvitation', () => {
  it('writes the whole message, with the expiry in local time', () => {
    tirage(4217);
    const invitation = creerInvitation(COMPTE, 'http://192.168.1.20:47820', CREATION);
    const fin = new Date(invitation.expire_le);
    const heure = `${String(fin.getHours()).padStart(2, '0')}:${String(fin.getMinutes()).padStart(2, '0')}`;
    expect(messageInvitation('VELMOR Studio CM Pro', invitation, 'Bureau 2.4G', 'Jean Okemba')).toBe(
      [
        "*VELMOR | Invitation à rejoindre l'équipe*",
        '',
        'Bonjour *Awa Diallo*,',
        '',
        'Votre accès collaborateur à *VELMOR Studio CM Pro* est prêt.',
        '',
        "*1. Rejoignez le Wi-Fi de l'équipe*",
        "Connectez votre appareil à Bureau 2.4G. L'appareil maître doit être allumé et le partage local actif.",
        '',
        '*2. Ouvrez votre invitation*',
        'http://192.168.1.20:47820/rejoindre-equipe?invite=004217',
        "Code d'invitation : *004217*",
        `Valable jusqu'à *${heure}*, soit 15 minutes après sa génération.`,
        '',
        '*3. Connectez-vous à votre compte*',
        "Sur « Rejoindre l'équipe », saisissez le code d'invitation. Sur « Connexion collaborateur », utilisez votre identifiant *awa*, votre mot de passe et votre PIN personnel à six chiffres.",
        '',
        'Si votre invitation a expiré, demandez-en une nouvelle à Jean Okemba.',
      ].join('\n'),
    );
  });

  it("names the team's network when no Wi-Fi name is given", () => {
    const message = messageInvitation('P', creerInvitation(COMPTE, 'http://h', CREATION), '', 'J');
    expect(message).toContain("Connectez votre appareil à le réseau Wi-Fi de l'équipe. L'appareil");
  });
});
