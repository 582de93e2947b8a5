// @vitest-environment node
// The backup format checked against an independent implementation: Python's `cryptography` (Debian
// package python3-cryptography) opens an exported file with only the file's fields and the passphrase,
// and makes a file that the application restores.

import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';

import { ecrireDansTransaction, lireDansTransaction, tablesModules, structureParDefaut } from '../../core';
import { baseVierge } from '../../core/stockage/baseDeTest.test-utils';
import { chiffrerSauvegarde } from './chiffrement';
import { construireChargeUtile } from './chargeUtile';
import { texteEnveloppe } from './enveloppe';
import { restaurerDepuisTexte } from './restauration';

const ICI = import.meta.dirname;
// Debian's interpreter, which the python3-cryptography package serves; another one on the PATH may lack it.
const PYTHON = existsSync('/usr/bin/python3') ? '/usr/bin/python3' : 'python3';
const PHRASE = 'Clé du coffre — 2026';
const STRUCTURE = { ...structureParDefaut(), nomOrganisme: 'Agence Élan', logoDataUrl: 'data:image/png;base64,iVBORw0KGgo=' };

let dossier: string;

function python(script: string, args: string[], entree: string): string {
  return execFileSync(PYTHON, [join(ICI, script), ...args], { input: entree, encoding: 'utf-8' });
}

async function tables(): Promise<Record<string, unknown[]>> {
  return lireDansTransaction([...tablesModules], async (t) =>
    Object.fromEntries(await Promise.all(tablesModules.map(async (table) => [table, await t.objectStore(table).getAll()]))),
  );
}

beforeAll(() => {
  try {
    execFileSync(PYTHON, ['-c', 'import cryptography.hazmat.primitives.ciphers.aead'], { stdio: 'pipe' });
  } catch {
    throw new Error(
      `Le module Python « cryptography » est introuvable pour ${PYTHON} : installez le paquet Debian python3-cryptography (scripts/installer-dependances.sh).`,
    );
  }
  dossier = mkdtempSync(join(tmpdir(), 'velmor-sauvegarde-'));
});

afterAll(() => rmSync(dossier, { recursive: true, force: true }));

beforeEach(async () => {
  baseVierge();
  await ecrireDansTransaction([...tablesModules], async (t) => {
    for (const [position, table] of tablesModules.entries()) {
      await t.objectStore(table).put({
        id: `${table}-1`,
        op_uuid: `op-${position}`,
        version_enregistrement: position + 1,
        cree_le: '2026-11-20T08:15:30.123Z',
        modifie_le: '2026-11-20T08:15:30.123Z',
        est_exemple: position % 2 === 0,
        est_formation: position === 4,
        libelle: `Réunion « ${table} » à 9 h`,
        montant: 125000 * (position + 1),
      });
    }
  });
});

describe('the backup file, read and written by another implementation', () => {
  it('an exported file opens in Python with only its fields and the passphrase, and holds the stored records', async () => {
    const chargeUtile = await construireChargeUtile(STRUCTURE);
    const fichier = join(dossier, 'export.velmor.json');
    writeFileSync(fichier, texteEnveloppe(await chiffrerSauvegarde(chargeUtile, PHRASE, 1_000)));

    const lue = JSON.parse(python('dechiffrer.py', [fichier], PHRASE));

    expect(lue).toEqual(chargeUtile);
    expect(Object.fromEntries(tablesModules.map((table) => [table, lue[table]]))).toEqual(await tables());
    expect(lue.structure).toEqual(STRUCTURE);
  });

  it('a file made in Python restores through the application', async () => {
    const avant = await tables();
    const chargeUtile = { application: 'com.velmor.studio_cm', exporte_le: '2026-12-01T10:00:00.000Z', structure: STRUCTURE, ...avant };
    const source = join(dossier, 'charge.json');
    const fichier = join(dossier, 'python.velmor.json');
    writeFileSync(source, JSON.stringify(chargeUtile));
    python('chiffrer.py', [source, '1000', fichier], PHRASE);
    baseVierge();

    const resultat = await restaurerDepuisTexte(readFileSync(fichier, 'utf-8'), PHRASE, 'awa');

    expect(resultat).toEqual({ tables: 5, fiches: 5, structure: STRUCTURE });
    expect(await tables()).toEqual(avant);
  });
});
