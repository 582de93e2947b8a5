// The headless LAN runner that the collaborator scenarios and the benchmark start: it serves the built
// interface with the host marker and the JSON API from a snapshot file, announces itself on one line,
// keeps its sessions in the local application data folder and stops cleanly on SIGTERM.

import { spawn, type ChildProcessWithoutNullStreams } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { createInterface } from 'node:readline';
import { afterEach, describe, expect, it } from 'vitest';
import { HOTE_LAN_TEST } from './hote-bureau-pilote';

// Another build folder's runner can be tested with VELMOR_LAN_RUNNER.
const RUNNER = process.env.VELMOR_LAN_RUNNER ?? resolve(import.meta.dirname, '..', 'build', 'velmor-lan-runner');
const PORT = 47860;
const PIN = 'a'.repeat(64);
const MDP = 'b'.repeat(64);

const snapshot = {
  app_nom: 'VELMOR Studio CM Pro',
  app_version: '1.0.1',
  identifiant_paquet: 'com.velmor.studio_cm',
  structure: { nomOrganisme: 'Agence Runner' },
  comptes: [
    {
      id: 'c-1',
      identifiant: 'nadia',
      nom_complet: 'Nadia K.',
      role: 'operateur',
      sel_hex: '1'.repeat(32),
      pin_hash_hex: PIN,
      mot_de_passe_hash_hex: MDP,
      actif: true,
      premier_acces: false,
    },
  ],
  invitations: [],
  tables: { contrats_social_media: [{ id: 'r-1', nom_client: 'Client A', version_enregistrement: 2 }] },
  tombstones: [],
};

interface Lance {
  processus: ChildProcessWithoutNullStreams;
  etat: { actif: boolean; port: number; url_base: string; revision: number; sessions: unknown[] };
}

const dossiers: string[] = [];
const processus: ChildProcessWithoutNullStreams[] = [];

afterEach(() => {
  for (const p of processus.splice(0)) if (p.exitCode === null) p.kill('SIGKILL');
  for (const d of dossiers.splice(0)) rmSync(d, { recursive: true, force: true });
});

function dossierTemporaire() {
  const d = mkdtempSync(join(tmpdir(), 'velmor-lan-e2e-'));
  dossiers.push(d);
  return d;
}

async function lancer(donnees: string, fichierSnapshot: string): Promise<Lance> {
  // Test-only: the runner also answers requests naming the host the scenarios map to 127.0.0.1.
  const p = spawn(RUNNER, [fichierSnapshot, String(PORT)], {
    env: { ...process.env, LOCALAPPDATA: donnees, VELMOR_HOTES_AUTORISES_TEST: HOTE_LAN_TEST },
  });
  processus.push(p);
  const ligne = await new Promise<string>((ok, echec) => {
    createInterface({ input: p.stdout }).once('line', ok);
    p.once('exit', (code) => echec(new Error(`runner arrêté (${code}) : ${p.stderr.read() ?? ''}`)));
  });
  return { processus: p, etat: JSON.parse(ligne) };
}

async function arreter(p: ChildProcessWithoutNullStreams) {
  const fin = new Promise<number | null>((ok) => p.once('exit', ok));
  p.kill('SIGTERM');
  return fin;
}

describe('velmor-lan-runner', () => {
  it('serves the page with the marker and the API, and keeps a session across a restart', async () => {
    if (!existsSync(RUNNER)) throw new Error('build/velmor-lan-runner absent : lancez scripts/construire.sh.');
    const donnees = dossierTemporaire();
    const fichierSnapshot = join(dossierTemporaire(), 'snapshot.json');
    writeFileSync(fichierSnapshot, JSON.stringify(snapshot));

    const premier = await lancer(donnees, fichierSnapshot);
    expect(premier.etat).toMatchObject({ actif: true, revision: 2, sessions: [] });
    const base = `http://127.0.0.1:${premier.etat.port}`;
    expect(premier.etat.url_base.endsWith(`:${premier.etat.port}`)).toBe(true);

    const page = await fetch(`${base}/rejoindre-equipe?invite=123456`);
    expect(page.status).toBe(200);
    expect(page.headers.get('cache-control')).toBe('no-store');
    const html = await page.text();
    expect(html).toContain('<meta name="velmor-wifi-host" content="1" /></head>');
    const script = html.match(/src="(\/assets\/[^"]+\.js)"/)?.[1];
    expect(script).toBeTruthy();
    const bundle = await fetch(`${base}${script}`);
    expect(bundle.headers.get('content-type')).toBe('application/javascript; charset=utf-8');
    expect((await bundle.text()).length).toBeGreaterThan(1000);

    expect(await (await fetch(`${base}/api/wifi/info`)).json()).toEqual({
      mode_principal: true,
      app_nom: 'VELMOR Studio CM Pro',
      app_version: '1.0.1',
      structure_nom: 'Agence Runner',
      revision: 2,
    });
    const connexion = await (
      await fetch(`${base}/api/wifi/login`, {
        method: 'POST',
        body: JSON.stringify({ identifiant: 'Nadia', pin_hash_hex: PIN, mot_de_passe_hash_hex: MDP, device_label: 'e2e' }),
      })
    ).json();
    expect(connexion.ok).toBe(true);
    expect(connexion.compte).not.toHaveProperty('pin_hash_hex');
    const entetes = { Authorization: `Bearer ${connexion.token}` };
    const change = await fetch(`${base}/api/wifi/mutate`, {
      method: 'POST',
      headers: { ...entetes, 'Content-Type': 'application/json' },
      body: JSON.stringify({
        op_uuid: 'op-e2e-1',
        type: 'upsert',
        table: 'contrats_social_media',
        record: { id: 'r-1', nom_client: 'Client B' },
        base_version: 2,
      }),
    });
    expect((await change.json()).record.version_enregistrement).toBe(3);

    expect(await arreter(premier.processus)).toBe(0);
    await expect(fetch(`${base}/api/wifi/info`)).rejects.toThrow();
    const fichierEtat = join(donnees, 'VELMOR', 'com.velmor.studio_cm', 'wifi_state.json');
    const etatDisque = readFileSync(fichierEtat, 'utf8');
    expect(etatDisque).not.toContain(connexion.token);
    expect(JSON.parse(etatDisque).applied_op_uuids).toEqual(['op-e2e-1']);

    // A new run with the same data folder: the session is still good, the revision never goes back.
    const second = await lancer(donnees, fichierSnapshot);
    expect(second.etat.sessions).toHaveLength(1);
    expect(second.etat.revision).toBeGreaterThanOrEqual(3);
    const instantane = await (await fetch(`http://127.0.0.1:${second.etat.port}/api/wifi/snapshot`, { headers: entetes })).json();
    expect(instantane).toMatchObject({ ok: true, compte: { identifiant: 'nadia' } });
    expect(await arreter(second.processus)).toBe(0);
  });
});
