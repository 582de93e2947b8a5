import { beforeEach, describe, expect, it } from 'vitest';
import { TABLE_PARAMETRES } from '../stockage/schema';
import { lireDansTransaction } from '../stockage/base';
import { baseVierge, journalComplet } from '../stockage/baseDeTest.test-utils';
import { libellePays, mentionsPays, paysParCode, paysPrisEnCharge } from './pays';
import { enregistrerStructure, lireStructure } from './stockageStructure';
import { structureParDefaut, superposerStructure } from './structure';

describe('countries', () => {
  it('reads each option as name, dialling code and displayed currency', () => {
    expect(paysPrisEnCharge.map((pays) => pays.code)).toEqual(['CM', 'CF', 'CG', 'GA', 'TD', 'BJ', 'BF', 'CI', 'ML', 'NE', 'SN', 'TG', 'CD']);
    expect(libellePays(paysParCode('CG'))).toBe('République du Congo (+242 — FCFA)');
    expect(mentionsPays(paysParCode('CI'))).toBe("Côte d'Ivoire\nDevise : FCFA (XOF)");
    expect(mentionsPays(paysParCode('CD'))).toBe('République démocratique du Congo\nDevise : CDF (CDF)');
  });

  it.each(['ZZ', '', 'cg', undefined, 7])('an unknown code %j reads as the Republic of the Congo', (code) => {
    expect(paysParCode(code).nom).toBe('République du Congo');
  });
});

describe('superposerStructure', () => {
  it('gives the defaults for nothing, a non-object or a list', () => {
    for (const lue of [undefined, null, 'texte', 12, []]) expect(superposerStructure(lue)).toEqual(structureParDefaut());
    expect(structureParDefaut().mentionsDroite).toBe('République du Congo\nDevise : FCFA (XAF)');
  });

  it('keeps the fields present and fills the missing or wrongly typed ones with the defaults', () => {
    const lue = {
      nomOrganisme: 'Agence Kanza',
      paysCode: 'SN',
      devise: 12,
      villeSignature: null,
      afficherLogo: 'oui',
      apposerCachet: true,
      niveaux: ['Direction', 3, 'Pôle digital'],
      logoDataUrl: 'data:image/png;base64,AAAA',
      signatureDataUrl: false,
      champFutur: { garde: true },
    };
    expect(superposerStructure(lue)).toEqual({
      ...structureParDefaut(),
      nomOrganisme: 'Agence Kanza',
      paysCode: 'SN',
      apposerCachet: true,
      niveaux: ['Direction', 'Pôle digital'],
      logoDataUrl: 'data:image/png;base64,AAAA',
      champFutur: { garde: true },
    });
  });

  it('does not let a "__proto__" key change the profile object', () => {
    const profil = superposerStructure(JSON.parse('{"__proto__": {"afficherLogo": true}}'));
    expect(Object.getPrototypeOf(profil)).toBe(Object.prototype);
    expect(profil.afficherLogo).toBe(false);
  });
});

describe('enregistrerStructure', () => {
  beforeEach(baseVierge);

  it('stores the whole profile and journals MAJ_PARAMETRES every time, even unchanged', async () => {
    expect(await lireStructure()).toEqual(structureParDefaut());
    const profil = { ...structureParDefaut(), nomOrganisme: 'Studio Ndolo' };
    expect(await enregistrerStructure(profil, 'Mireille')).toEqual({ ok: true, message: 'Identité et préférences documentaires enregistrées.' });
    expect(await enregistrerStructure(profil, '', 'Visuel importé et activé pour vos documents A4.')).toEqual({
      ok: true,
      message: 'Visuel importé et activé pour vos documents A4.',
    });
    expect(await lireStructure()).toEqual(profil);
    const ligne = await lireDansTransaction([TABLE_PARAMETRES], (t) => t.objectStore(TABLE_PARAMETRES).get('structure'));
    expect(ligne).toEqual({ cle: 'structure', valeur: profil });
    expect((await journalComplet()).map(({ utilisateur, action, cible, details }) => [utilisateur, action, cible, details])).toEqual([
      ['Mireille', 'MAJ_PARAMETRES', 'structure', 'Studio Ndolo'],
      ['proprietaire', 'MAJ_PARAMETRES', 'structure', 'Studio Ndolo'],
    ]);
  });
});
