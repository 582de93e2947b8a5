// Measurements of the sync package, run inside Chromium against its real IndexedDB and driven by
// mesurer.mjs. Each function is exposed on `window.mesures` and returns figures; nothing here asserts a time.

import { deleteDB, unwrap } from 'idb';
import { appliquerCalculs, catalogueModules, tablesModules } from '../../interface/core/catalogue/catalogue';
import { ecrireDansTransaction, fermerBase, ouvrirBase } from '../../interface/core/stockage/base';
import { fusionnerTombstones } from '../../interface/core/stockage/tombstones';
import { NOM_BASE } from '../../interface/core/stockage/schema';
import { exporterPaquetSync } from '../../interface/sync/paquets/export';
import { appliquerImportPaquet, preparerImportPaquet } from '../../interface/sync/paquets/import';

/** The export saves through a browser download here: keep the last file handed to it. */
let dernierFichier: Blob | null = null;
const creerAdresse = URL.createObjectURL.bind(URL);
URL.createObjectURL = (objet: Blob | MediaSource) => {
  if (objet instanceof Blob) dernierFichier = objet;
  return creerAdresse(objet);
};

async function repartir(): Promise<void> {
  fermerBase();
  await deleteDB(NOM_BASE);
  await ouvrirBase();
}

/** A plausible record of module `position`, different for each n, as another installation stored it. */
function fiche(position: number, n: number): Record<string, unknown> {
  const module = catalogueModules[position];
  const exemple = module.exemples[n % module.exemples.length];
  const instant = new Date(Date.UTC(2026, 0, 1) + n * 60_000).toISOString();
  return {
    ...appliquerCalculs(module, exemple),
    id: `m${position + 1}-${String(n).padStart(6, '0')}`,
    op_uuid: `op-${position}-${n}`,
    version_enregistrement: 1 + (n % 4),
    cree_le: instant,
    modifie_le: instant,
    est_exemple: false,
    est_formation: false,
  };
}

/** `fiches` records spread over the five tables and `tombstones` tombstones, written in large transactions. */
async function remplir(fiches: number, tombstones: number): Promise<void> {
  const parTable = Math.ceil(fiches / tablesModules.length);
  for (const [position, table] of tablesModules.entries()) {
    await ecrireDansTransaction([table], async (transaction) => {
      const magasin = transaction.objectStore(table);
      await Promise.all(Array.from({ length: parTable }, (_, n) => magasin.put(fiche(position, n))));
    });
  }
  await fusionnerTombstones(
    Array.from({ length: tombstones }, (_, i) => ({
      table: tablesModules[i % tablesModules.length],
      id: `supprime-${i}`,
      deleted_at: new Date().toISOString(),
      deleted_by: 'mesure',
    })),
  );
}

function memoire(): number | null {
  const valeur = (performance as Performance & { memory?: { usedJSHeapSize: number } }).memory?.usedJSHeapSize;
  return valeur === undefined ? null : valeur;
}

let paquet = '';

async function exporter(): Promise<{ ms: number; octets: number; message: string }> {
  const debut = performance.now();
  const resultat = await exporterPaquetSync();
  const ms = performance.now() - debut;
  if (!resultat.ok || !dernierFichier) throw new Error(resultat.message);
  paquet = await dernierFichier.text();
  return { ms, octets: dernierFichier.size, message: resultat.message };
}

/** Preview then apply of the exported package on the store as it stands. */
async function importer(): Promise<{ apercuMs: number; applicationMs: number; message: string; tasAvant: number | null; tasPic: number | null }> {
  const tasAvant = memoire();
  const debut = performance.now();
  const apercu = await preparerImportPaquet(paquet);
  const apercuMs = performance.now() - debut;
  if (!apercu.ok) throw new Error(apercu.message);
  const tasPic = memoire();
  const debutApplication = performance.now();
  const resultat = await appliquerImportPaquet(apercu, 'mesure');
  const applicationMs = performance.now() - debutApplication;
  if (!resultat.ok) throw new Error(resultat.message);
  return { apercuMs, applicationMs, message: resultat.message, tasAvant, tasPic };
}

/** Reference: the same records put with bare IndexedDB, one transaction per table. */
async function referencePuts(fiches: number): Promise<{ ms: number }> {
  const brute = unwrap(await ouvrirBase());
  const parTable = Math.ceil(fiches / tablesModules.length);
  const lots = tablesModules.map((_, position) => Array.from({ length: parTable }, (_, n) => ({ ...fiche(position, n), id: `ref-${n}` })));
  const debut = performance.now();
  const transaction = brute.transaction([...tablesModules], 'readwrite');
  for (const [position, table] of tablesModules.entries()) {
    const magasin = transaction.objectStore(table);
    for (const valeur of lots[position]) magasin.put(valeur);
  }
  await new Promise((ok, echec) => {
    transaction.oncomplete = ok;
    transaction.onerror = () => echec(transaction.error);
  });
  return { ms: performance.now() - debut };
}

declare global {
  interface Window {
    mesures: Record<string, (...args: never[]) => Promise<unknown>>;
  }
}

window.mesures = { repartir, remplir, exporter, importer, referencePuts };
