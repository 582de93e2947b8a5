// Practice records and training results must never leave the practice area: checked through the very
// functions that build the home counters, the sync package, the LAN snapshot and the journal.

import { beforeEach, describe, expect, it, vi } from 'vitest';
import { base64VersOctets } from '../bridge/base64';
import { lireCompteursModules } from './compteurs';
import { baseVierge, journalComplet } from '../core/stockage/baseDeTest.test-utils';
import { enregistrerFiche } from '../core/stockage/enregistrement';
import { construireSnapshot } from '../lan/synchronisation/snapshot';
import { exporterPaquetSync } from '../sync/paquets/export';
import { enregistrerEvaluation } from '../training/resultats';

// The file saver is the host's boundary: the package text it receives is what would be written.
const ecrits = vi.hoisted(() => [] as string[]);
vi.mock('../bridge/enregistrerFichier', () => ({
  enregistrerFichier: vi.fn(async (nom: string, _type: string, base64: string) => {
    ecrits.push(new TextDecoder().decode(base64VersOctets(base64)));
    return { ok: true, chemin: `/docs/${nom}`, message: 'ok' };
  }),
}));

beforeEach(async () => {
  baseVierge();
  ecrits.length = 0;
  await enregistrerFiche('contrats_social_media', { id: 'reel-1', numero_contrat: 'CON-REEL' }, 'awa', false);
  await enregistrerFiche('contrats_social_media', { id: 'pratique-1', numero_contrat: 'CON-PRATIQUE' }, 'awa', true);
  await enregistrerFiche('caisse_studio_cm', { id: 'pratique-2', numero_piece: 'CAI-PRATIQUE' }, 'awa', true);
  await enregistrerEvaluation('Apprenante Témoin', 'module1', 20, new Date(2026, 10, 16));
});

describe('practice records stay in the practice area', () => {
  it('are left out of the home counters', async () => {
    expect(await lireCompteursModules()).toEqual({ module1: 1, module2: 0, module3: 0, module4: 0, module5: 0 });
  });

  it('are left out of the sync package, and so are training results', async () => {
    expect((await exporterPaquetSync()).ok).toBe(true);
    expect(ecrits).toHaveLength(1);
    expect(ecrits[0]).toContain('CON-REEL');
    for (const absent of ['CON-PRATIQUE', 'CAI-PRATIQUE', 'Apprenante Témoin']) expect(ecrits[0]).not.toContain(absent);
  });

  it('are left out of the LAN snapshot, and so are training results', async () => {
    const snapshot = await construireSnapshot();
    expect(snapshot).toContain('CON-REEL');
    for (const absent of ['CON-PRATIQUE', 'CAI-PRATIQUE', 'Apprenante Témoin']) expect(snapshot).not.toContain(absent);
  });

  it('write nothing to the journal, nor do evaluations', async () => {
    expect((await journalComplet()).map((entree) => entree.cible)).toEqual(['contrats_social_media:reel-1']);
  });
});
