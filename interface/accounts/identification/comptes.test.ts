import { beforeEach, describe, expect, it, vi } from 'vitest';
import { ecrireDansTransaction, TABLE_COMPTES } from '../../core';
import { baseVierge, journalComplet } from '../../core/stockage/baseDeTest.test-utils';
import { lireStructure } from '../../core/structure/stockageStructure';
import { structureParDefaut } from '../../core/structure/structure';
import { creerCollaborateur, MESSAGE_COLLABORATEUR_INCOMPLET, MESSAGE_IDENTIFIANT_EXISTANT, type DemandeCollaborateur } from './collaborateur';
import { lireComptes } from './compte';
import { initialiserProprietaire } from './proprietaire';
import { hacherSecret } from './secret';

// The derivation itself is checked against known answers in secret.test.ts; here it only needs to be the
// same function, so a cheap iteration count keeps these store tests fast.
vi.mock('./secret', async (original) => {
  const module = await original<typeof import('./secret')>();
  return { ...module, hacherSecret: vi.fn((secret: string, sel: string) => module.hacherSecret(secret, sel, 2)) };
});

beforeEach(() => {
  baseVierge();
  vi.mocked(hacherSecret).mockClear();
});

const profil = { ...structureParDefaut(), nomOrganisme: 'Agence Kanza', signataireNom: 'Mireille Ngoma' };

describe('initialiserProprietaire', () => {
  it('stores the owner with the PIN hash only, the profile and the INITIALISATION entry', async () => {
    const resultat = await initialiserProprietaire('  Mireille  ', '048213', profil);
    expect(resultat.ok).toBe(true);
    const [compte] = await lireComptes();
    expect(Object.keys(compte)).toEqual(['id', 'identifiant', 'nom_affiche', 'nom_complet', 'role', 'sel_hex', 'pin_hash_hex', 'actif', 'cree_le']);
    expect(compte).toMatchObject({ identifiant: 'Mireille', nom_affiche: 'Mireille', nom_complet: 'Mireille Ngoma', role: 'proprietaire', actif: true });
    expect(compte.id).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
    expect(compte.cree_le).toMatch(/^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
    expect(compte.pin_hash_hex).toBe(await hacherSecret('048213', compte.sel_hex));
    expect(JSON.stringify(compte)).not.toContain('048213');
    expect(await lireStructure()).toEqual(profil);
    expect((await journalComplet()).map(({ utilisateur, action, cible, details }) => [utilisateur, action, cible, details])).toEqual([
      ['Mireille', 'INITIALISATION', 'appareil_maitre', 'Agence Kanza'],
    ]);
  });

  it('names the owner after the identifier when no signatory is given', async () => {
    await initialiserProprietaire('proprietaire', '000000', structureParDefaut());
    expect((await lireComptes())[0].nom_complet).toBe('proprietaire');
  });

  it('never creates a second owner: a double click, then a later call', async () => {
    const [premier, second] = await Promise.all([initialiserProprietaire('Mireille', '111111', profil), initialiserProprietaire('Mireille', '111111', profil)]);
    expect(premier).toEqual(second);
    expect(hacherSecret).toHaveBeenCalledOnce();
    const tardif = await initialiserProprietaire('autre', '222222', structureParDefaut());
    expect(tardif).toEqual({ ok: false, message: expect.stringContaining('existe déjà') });
    expect(await lireComptes()).toHaveLength(1);
    expect(await lireStructure()).toEqual(profil);
    expect(await journalComplet()).toHaveLength(1);
  });
});

describe('creerCollaborateur', () => {
  const demande: DemandeCollaborateur = {
    nomComplet: '  Jean Mbemba ',
    identifiant: ' Jean.M ',
    motDePasse: ' secret',
    pin: '123123',
    role: 'gestionnaire',
    telephoneWhatsapp: ' +242 06 000 00 00 ',
  };

  it('stores the identifier in lower case, both hashes under one salt, and the first-access flag', async () => {
    const resultat = await creerCollaborateur(demande);
    expect(resultat.valide).toBe(true);
    const [compte] = await lireComptes();
    expect(Object.keys(compte)).toEqual([
      'id',
      'identifiant',
      'nom_affiche',
      'nom_complet',
      'role',
      'sel_hex',
      'pin_hash_hex',
      'mot_de_passe_hash_hex',
      'actif',
      'premier_acces',
      'telephone_whatsapp',
      'cree_le',
    ]);
    expect(compte).toMatchObject({
      identifiant: 'jean.m',
      nom_affiche: 'jean.m',
      nom_complet: 'Jean Mbemba',
      role: 'gestionnaire',
      actif: true,
      premier_acces: true,
      telephone_whatsapp: '+242 06 000 00 00',
    });
    expect(compte.pin_hash_hex).toBe(await hacherSecret('123123', compte.sel_hex));
    // The password is hashed as typed, leading blank included.
    expect(compte.mot_de_passe_hash_hex).toBe(await hacherSecret(' secret', compte.sel_hex));
  });

  it('gives the operator role when none is chosen', async () => {
    await creerCollaborateur({ ...demande, role: undefined });
    expect((await lireComptes())[0].role).toBe('operateur');
  });

  it.each([
    ['an empty full name', { nomComplet: '   ' }],
    ['an empty identifier', { identifiant: ' ' }],
    ['a password of 5 characters', { motDePasse: 'abcde' }],
    ['a PIN of 5 digits', { pin: '12345' }],
    ['a PIN with a letter', { pin: '12345a' }],
  ])('refuses %s', async (_cas, champ) => {
    expect(await creerCollaborateur({ ...demande, ...champ })).toEqual({ valide: false, erreur: MESSAGE_COLLABORATEUR_INCOMPLET });
    expect(await lireComptes()).toHaveLength(0);
  });

  it('accepts a password of exactly 6 characters', async () => {
    expect((await creerCollaborateur({ ...demande, motDePasse: 'abcdef' })).valide).toBe(true);
  });

  it("refuses an identifier already taken, ignoring case, the owner's included", async () => {
    await initialiserProprietaire('Mireille', '111111', profil);
    expect(await creerCollaborateur({ ...demande, identifiant: 'MIREILLE' })).toEqual({ valide: false, erreur: MESSAGE_IDENTIFIANT_EXISTANT });
    expect(await lireComptes()).toHaveLength(1);
  });

  it('creates one account for a double click', async () => {
    const resultats = await Promise.all([creerCollaborateur(demande), creerCollaborateur({ ...demande, identifiant: 'jean.m' })]);
    expect(resultats.filter((r) => r.valide)).toHaveLength(1);
    expect(resultats.find((r) => !r.valide)).toEqual({ valide: false, erreur: MESSAGE_IDENTIFIANT_EXISTANT });
    expect(await lireComptes()).toHaveLength(1);
  });
});

describe('reading accounts', () => {
  it('reads a damaged record without breaking: texts as text, unknown role kept for the rules', async () => {
    await ecrireDansTransaction([TABLE_COMPTES], (t) => t.objectStore(TABLE_COMPTES).put({ id: 'x', identifiant: 7, role: 'chef' }));
    expect(await lireComptes()).toEqual([
      { id: 'x', identifiant: '7', nom_affiche: '', nom_complet: '', role: 'chef', sel_hex: '', pin_hash_hex: '', actif: true, cree_le: '' },
    ]);
  });

  it('lists the accounts oldest first, whatever their random keys', async () => {
    const comptes = [
      { id: '0aa', identifiant: 'nadia', cree_le: '2026-11-02T09:00:00.000Z' },
      { id: 'fff', identifiant: 'mireille', cree_le: '2026-11-01T08:00:00.000Z' },
      { id: '111', identifiant: 'kofi', cree_le: '2026-11-02T09:00:00.000Z' },
    ];
    await ecrireDansTransaction([TABLE_COMPTES], (t) => Promise.all(comptes.map((c) => t.objectStore(TABLE_COMPTES).put(c))));
    expect((await lireComptes()).map((c) => c.identifiant)).toEqual(['mireille', 'nadia', 'kofi']);
  });
});
