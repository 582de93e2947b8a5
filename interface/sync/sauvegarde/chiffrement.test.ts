import { afterEach, describe, expect, it, vi } from 'vitest';
import { chiffrerSauvegarde, dechiffrerSauvegarde } from './chiffrement';
import { nomFichierSauvegarde, texteEnveloppe, type EnveloppeSauvegarde } from './enveloppe';
import { MESSAGE_RESTAURATION_INVALIDE } from './messages';

const PHRASE = 'Tournesol 2026!';
// A small count keeps these tests fast where the count is not the point.
const RAPIDE = 1_000;
const CHARGE = { application: 'com.velmor.studio_cm', structure: { nomOrganisme: 'Agence Élan' }, caisse_studio_cm: [{ id: 'a', montant: 15000 }] };

const copie = (enveloppe: EnveloppeSauvegarde): Record<string, unknown> => JSON.parse(texteEnveloppe(enveloppe));

afterEach(() => vi.restoreAllMocks());

describe('the backup envelope', () => {
  it('is written field by field in order, two-space indented, one byte per line, and opens with its passphrase', async () => {
    const enveloppe = await chiffrerSauvegarde(CHARGE, PHRASE, RAPIDE);
    const texte = texteEnveloppe(enveloppe);
    expect(Object.keys(JSON.parse(texte))).toEqual(['version', 'algorithme', 'kdf', 'iterations', 'sel', 'iv', 'donnees']);
    expect(texte.startsWith('{\n  "version": 1,\n  "algorithme": "AES-256-GCM",\n  "kdf": "PBKDF2-SHA-256",\n  "iterations": 1000,\n  "sel": [\n    ')).toBe(
      true,
    );
    expect(texte).toMatch(/"iv": \[\n( {4}\d{1,3},\n){11} {4}\d{1,3}\n {2}\]/);
    expect([enveloppe.sel.length, enveloppe.iv.length]).toEqual([16, 12]);
    // Ciphertext as long as the compact JSON, then the 16-byte tag.
    expect(enveloppe.donnees.length).toBe(new TextEncoder().encode(JSON.stringify(CHARGE)).length + 16);
    expect(await dechiffrerSauvegarde(JSON.parse(texte), PHRASE)).toEqual(CHARGE);
  });

  it('gets a new salt and nonce every time, so two backups of the same data differ', async () => {
    const [a, b] = [await chiffrerSauvegarde(CHARGE, PHRASE, RAPIDE), await chiffrerSauvegarde(CHARGE, PHRASE, RAPIDE)];
    expect(a.sel).not.toEqual(b.sel);
    expect(a.iv).not.toEqual(b.iv);
    expect(a.donnees).not.toEqual(b.donnees);
  });

  it('is named after the export instant in milliseconds', () => {
    expect(nomFichierSauvegarde(new Date(1765480224123))).toBe('scp-sauvegarde-1765480224123.velmor.json');
  });

  it('refuses a passphrase of five characters, counting what the user typed', async () => {
    await expect(chiffrerSauvegarde(CHARGE, 'abcde', RAPIDE)).rejects.toThrow('La phrase de sauvegarde doit contenir au moins 6 caractères.');
    await expect(chiffrerSauvegarde(CHARGE, '🔒🔒🔒🔒🔒', RAPIDE)).rejects.toThrow('au moins 6 caractères');
    await expect(chiffrerSauvegarde(CHARGE, ' abcde', RAPIDE)).resolves.toBeDefined();
  });
});

describe('opening a backup', () => {
  const alterations: [string, (e: Record<string, unknown>) => unknown, string?][] = [
    ['a passphrase one character off', (e) => e, 'Tournesol 2026?'],
    ['the same passphrase with a trailing space', (e) => e, PHRASE + ' '],
    ['one number of donnees changed', (e) => ({ ...e, donnees: (e.donnees as number[]).map((o, i) => (i === 3 ? (o + 1) % 256 : o)) })],
    ['the tag cut off', (e) => ({ ...e, donnees: (e.donnees as number[]).slice(0, -16) })],
    ['another nonce', (e) => ({ ...e, iv: (e.iv as number[]).map((o) => 255 - o) })],
    ['a salt of 15 bytes', (e) => ({ ...e, sel: (e.sel as number[]).slice(1) })],
    ['a nonce of 13 bytes', (e) => ({ ...e, iv: [...(e.iv as number[]), 0] })],
    ['a byte of 256', (e) => ({ ...e, sel: [256, ...(e.sel as number[]).slice(1)] })],
    ['a byte of -1', (e) => ({ ...e, iv: [-1, ...(e.iv as number[]).slice(1)] })],
    ['a byte as text', (e) => ({ ...e, donnees: ['12', ...(e.donnees as number[]).slice(1)] })],
    ['a byte of 1.5', (e) => ({ ...e, donnees: [1.5, ...(e.donnees as number[]).slice(1)] })],
    ['no donnees', ({ donnees: _d, ...reste }) => reste],
    ['not an object', () => [1, 2, 3]],
    ['null', () => null],
  ];

  it.each(alterations)('refuses %s with the restore message', async (_cas, alterer, phrase = PHRASE) => {
    const enveloppe = copie(await chiffrerSauvegarde(CHARGE, PHRASE, RAPIDE));
    await expect(dechiffrerSauvegarde(alterer(enveloppe), phrase)).rejects.toThrow(MESSAGE_RESTAURATION_INVALIDE);
  });

  it('refuses a count outside 1,000..10,000,000 or not an integer before deriving anything', async () => {
    const enveloppe = copie(await chiffrerSauvegarde(CHARGE, PHRASE, RAPIDE));
    const derivation = vi.spyOn(crypto.subtle, 'deriveBits');
    for (const iterations of [2e9, -5, 1.5, 'x', '1000', 999, 10_000_001, true, [1000]]) {
      await expect(dechiffrerSauvegarde({ ...enveloppe, iterations }, PHRASE), String(iterations)).rejects.toThrow(MESSAGE_RESTAURATION_INVALIDE);
    }
    expect(derivation).not.toHaveBeenCalled();
    await dechiffrerSauvegarde(enveloppe, PHRASE);
    expect(derivation).toHaveBeenCalledWith(expect.objectContaining({ iterations: 1_000 }), expect.anything(), 256);
  });

  it('uses the count of the file as given', async () => {
    const enveloppe = copie(await chiffrerSauvegarde(CHARGE, PHRASE, RAPIDE));
    expect(await dechiffrerSauvegarde(enveloppe, PHRASE)).toEqual(CHARGE);
    await expect(dechiffrerSauvegarde({ ...enveloppe, iterations: 2_000 }, PHRASE)).rejects.toThrow(MESSAGE_RESTAURATION_INVALIDE);
  });

  it('uses 600,000 iterations when the count is missing or zero', async () => {
    const enveloppe = copie(await chiffrerSauvegarde(CHARGE, PHRASE));
    expect(enveloppe.iterations).toBe(600_000);
    const { iterations: _i, ...sansCompte } = enveloppe;
    expect(await dechiffrerSauvegarde(sansCompte, PHRASE)).toEqual(CHARGE);
    expect(await dechiffrerSauvegarde({ ...enveloppe, iterations: 0 }, PHRASE)).toEqual(CHARGE);
  });

  it('ignores version, algorithme and kdf', async () => {
    const enveloppe = copie(await chiffrerSauvegarde(CHARGE, PHRASE, RAPIDE));
    expect(await dechiffrerSauvegarde({ ...enveloppe, version: 9, algorithme: 'ROT13', kdf: undefined }, PHRASE)).toEqual(CHARGE);
  });

  it('refuses a payload that is not a JSON object even when it decrypts', async () => {
    for (const charge of [[1, 2], 'texte']) {
      const enveloppe = await chiffrerSauvegarde(charge as object, PHRASE, RAPIDE);
      await expect(dechiffrerSauvegarde(enveloppe, PHRASE)).rejects.toThrow(MESSAGE_RESTAURATION_INVALIDE);
    }
  });
});
