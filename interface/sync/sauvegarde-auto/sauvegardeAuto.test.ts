import { afterEach, beforeEach, describe, expect, it } from 'vitest';

import { base64VersOctets } from '../../bridge/base64';
import { ecrireDansTransaction, lireDansTransaction, tablesModules, structureParDefaut } from '../../core';
import { baseVierge } from '../../core/stockage/baseDeTest.test-utils';
import { deriverCleBrute } from '../sauvegarde/chiffrement';
import { restaurerDepuisTexte } from '../sauvegarde/restauration';
import { creerCleAuto, lireCleAuto } from './cle';
import { installerHoteDeTest, retirerHoteDeTest, type HoteDeTest } from './hoteDeTest.test-utils';
import { sauvegarderAutomatiquement } from './sauvegardeAuto';

const PHRASE = 'Clé du coffre — 2026';
// A small count keeps these tests fast; the count itself travels in the key and the envelope.
const RAPIDE = 1_000;
const STRUCTURE = { ...structureParDefaut(), nomOrganisme: 'Agence Élan' };
const INSTANT = new Date(2026, 10, 20, 18, 30, 5);
const FICHIER = 'VELMOR-auto-2026-11-20_18-30-05.json';

let hote: HoteDeTest;

const texteFichier = (nom: string) => new TextDecoder().decode(base64VersOctets(hote.fichiers.get(nom) ?? ''));

async function tables(): Promise<Record<string, unknown[]>> {
  return lireDansTransaction([...tablesModules], async (t) =>
    Object.fromEntries(await Promise.all(tablesModules.map(async (table) => [table, await t.objectStore(table).getAll()]))),
  );
}

beforeEach(async () => {
  baseVierge();
  hote = installerHoteDeTest();
  hote.cle = JSON.stringify(await creerCleAuto(PHRASE, '/srv/sauvegardes', RAPIDE));
  await ecrireDansTransaction([...tablesModules], async (t) => {
    for (const [position, table] of tablesModules.entries()) {
      await t.objectStore(table).put({
        id: `${table}-1`,
        op_uuid: `op-${position}`,
        version_enregistrement: position + 1,
        est_exemple: false,
        est_formation: false,
        libelle: `Fiche « ${table} »`,
      });
    }
  });
});

afterEach(retirerHoteDeTest);

describe('an automatic backup', () => {
  it('is a backup file that the manual restore opens with the passphrase', async () => {
    const avant = await tables();
    expect(await sauvegarderAutomatiquement(STRUCTURE, INSTANT)).toEqual({ etat: 'reussie', fichier: FICHIER, chemin: `/srv/sauvegardes/${FICHIER}` });
    expect(hote.appels('ecrire_sauvegarde_auto')).toEqual([{ dossier: '/srv/sauvegardes', nomFichier: FICHIER, contenuBase64: expect.any(String) }]);
    const texte = texteFichier(FICHIER);
    expect(texte.startsWith('{\n  "version": 1,\n  "algorithme": "AES-256-GCM",\n  "kdf": "PBKDF2-SHA-256",\n  "iterations": 1000,\n')).toBe(true);

    await expect(restaurerDepuisTexte(texte, PHRASE + '!', 'awa')).rejects.toThrow('Phrase secrète incorrecte ou fichier de sauvegarde invalide.');
    baseVierge();
    expect(await restaurerDepuisTexte(texte, PHRASE, 'awa')).toEqual({ tables: 5, fiches: 5, structure: STRUCTURE });
    expect(await tables()).toEqual(avant);
  });

  it('uses the kept salt with a new nonce each time', async () => {
    await sauvegarderAutomatiquement(STRUCTURE, INSTANT);
    await sauvegarderAutomatiquement(STRUCTURE, new Date(INSTANT.getTime() + 1000));
    // The second replaces the first of the same day in the folder: read what was written.
    const [a, b] = hote
      .appels('ecrire_sauvegarde_auto')
      .map(({ contenuBase64 }) => JSON.parse(new TextDecoder().decode(base64VersOctets(String(contenuBase64)))));
    expect(a.sel).toEqual(b.sel);
    expect(a.iv).not.toEqual(b.iv);
  });

  it('removes the files the rotation drops, and no other file', async () => {
    const anciens = ['VELMOR-auto-2026-11-20_09-00-00.json', 'VELMOR-auto-2026-11-19_09-00-00.json', 'VELMOR-auto-2026-11-19_20-00-00.json'];
    for (const nom of [...anciens, 'scp-sauvegarde-1765480224123.velmor.json']) hote.fichiers.set(nom, 'e30=');
    await sauvegarderAutomatiquement(STRUCTURE, INSTANT);
    expect([...hote.fichiers.keys()].sort()).toEqual(['VELMOR-auto-2026-11-19_20-00-00.json', FICHIER, 'scp-sauvegarde-1765480224123.velmor.json'].sort());
  });

  it.each([
    ['no key kept: the backups are off', null, null, { etat: 'inactive' }],
    [
      'a damaged key file',
      '{"version":1,"cle":"00"}',
      null,
      { etat: 'echec', raison: expect.stringContaining('la clé des sauvegardes automatiques conservée sur cet ordinateur est illisible') },
    ],
    [
      'a folder whose path goes through a file',
      undefined,
      "Création dossier impossible : un élément du chemin n'est pas un dossier",
      { etat: 'echec', raison: "Création dossier impossible : un élément du chemin n'est pas un dossier (dossier « /srv/sauvegardes »)" },
    ],
    [
      'a full disk',
      undefined,
      'Écriture fichier impossible : espace disque insuffisant',
      { etat: 'echec', raison: 'Écriture fichier impossible : espace disque insuffisant (dossier « /srv/sauvegardes »)' },
    ],
  ])('%s', async (_cas, cle, echecEcriture, attendu) => {
    if (cle !== undefined) hote.cle = cle;
    if (echecEcriture) hote.refus.set('ecrire_sauvegarde_auto', echecEcriture);
    expect(await sauvegarderAutomatiquement(STRUCTURE, INSTANT)).toEqual(attendu);
    expect(hote.fichiers.size).toBe(0);
  });
});

describe('the kept key', () => {
  it('holds the derived key, its salt, the count and the folder, never the passphrase', async () => {
    const texte = hote.cle ?? '';
    const cle = lireCleAuto(texte);
    expect(Object.keys(JSON.parse(texte))).toEqual(['version', 'cle', 'sel', 'iterations', 'dossier']);
    expect(cle).toMatchObject({ version: 1, iterations: RAPIDE, dossier: '/srv/sauvegardes' });
    const sel = Uint8Array.from(cle!.sel.match(/../g)!.map((octet) => parseInt(octet, 16)));
    expect(Buffer.from(await deriverCleBrute(PHRASE, sel, RAPIDE)).toString('hex')).toBe(cle!.cle);
    const octetsPhrase = Buffer.from(PHRASE, 'utf-8');
    for (const forme of [PHRASE, 'coffre', octetsPhrase.toString('hex'), octetsPhrase.toString('base64'), JSON.stringify(PHRASE).slice(1, -1)]) {
      expect(texte).not.toContain(forme);
    }
  });

  it.each([
    ['not JSON', 'clé'],
    ['another version', JSON.stringify({ version: 2, cle: 'a'.repeat(64), sel: 'b'.repeat(32), iterations: 1000, dossier: '' })],
    ['a short key', JSON.stringify({ version: 1, cle: 'a'.repeat(62), sel: 'b'.repeat(32), iterations: 1000, dossier: '' })],
    ['upper-case hexadecimal', JSON.stringify({ version: 1, cle: 'A'.repeat(64), sel: 'b'.repeat(32), iterations: 1000, dossier: '' })],
    ['a count out of bounds', JSON.stringify({ version: 1, cle: 'a'.repeat(64), sel: 'b'.repeat(32), iterations: 2e9, dossier: '' })],
    ['no folder', JSON.stringify({ version: 1, cle: 'a'.repeat(64), sel: 'b'.repeat(32), iterations: 1000 })],
  ])('is refused when it is %s', (_cas, texte) => {
    expect(lireCleAuto(texte)).toBeNull();
  });
});
