// Measurements of the encrypted backup, run inside Chromium against its real IndexedDB and driven by
// chromium.mjs. Each function is exposed on `window.mesures` and returns figures; nothing here asserts a
// time. While an operation runs, two watchers note how long the page's main thread stayed busy: the Long
// Tasks API (tasks over 50 ms) and a zero-delay timer that notes the longest gap between its turns.

import { deleteDB } from 'idb';
import { structureParDefaut } from '../../interface/core/structure/structure';
import { ecrireDansTransaction, fermerBase, ouvrirBase } from '../../interface/core/stockage/base';
import { NOM_BASE } from '../../interface/core/stockage/schema';
import { base64VersOctets, texteVersBase64 } from '../../interface/bridge/base64';
import {
  chiffrerSauvegarde,
  construireChargeUtile,
  dechiffrerSauvegarde,
  exporterSauvegarde,
  restaurerDepuisTexte,
  restaurerSauvegarde,
  texteEnveloppe,
} from '../../interface/sync/sauvegarde';
import { fichesParTable } from './donnees';

/** The export saves through a browser download here: keep the last file handed to it. */
let dernierFichier: Blob | null = null;
const creerAdresse = URL.createObjectURL.bind(URL);
URL.createObjectURL = (objet: Blob | MediaSource) => {
  if (objet instanceof Blob) dernierFichier = objet;
  return creerAdresse(objet);
};

interface Occupation {
  /** Longest task the Long Tasks API reported, 0 when none went over 50 ms. */
  plusLongueTacheMs: number;
  taches: number;
  /** Longest gap between two turns of a zero-delay timer. */
  plusLongueAttenteMs: number;
}

/** Runs `travail` under both watchers; its duration, its result and how busy the main thread was. */
async function surveiller<T>(travail: () => Promise<T>): Promise<{ ms: number; resultat: T; occupation: Occupation }> {
  const occupation: Occupation = { plusLongueTacheMs: 0, taches: 0, plusLongueAttenteMs: 0 };
  const noter = (entrees: PerformanceEntryList) => {
    for (const entree of entrees) {
      occupation.taches += 1;
      occupation.plusLongueTacheMs = Math.max(occupation.plusLongueTacheMs, entree.duration);
    }
  };
  const observateur = new PerformanceObserver((liste) => noter(liste.getEntries()));
  observateur.observe({ type: 'longtask' });
  let actif = true;
  let dernier = performance.now();
  const battre = () => {
    const instant = performance.now();
    occupation.plusLongueAttenteMs = Math.max(occupation.plusLongueAttenteMs, instant - dernier);
    dernier = instant;
    if (actif) setTimeout(battre, 0);
  };
  setTimeout(battre, 0);
  const debut = performance.now();
  const resultat = await travail();
  const ms = performance.now() - debut;
  actif = false;
  // Long task entries arrive after the task: give them a moment.
  await new Promise((fin) => setTimeout(fin, 200));
  noter(observateur.takeRecords());
  observateur.disconnect();
  return { ms, resultat, occupation };
}

async function repartir(): Promise<void> {
  fermerBase();
  await deleteDB(NOM_BASE);
  await ouvrirBase();
}

/** The records, one transaction per table; the time is the store's floor for writing them. */
async function remplir(nombre: number): Promise<{ ms: number }> {
  const debut = performance.now();
  for (const [table, fiches] of Object.entries(fichesParTable(nombre))) {
    await ecrireDansTransaction([table], async (transaction) => {
      const magasin = transaction.objectStore(table);
      await Promise.all(fiches.map((fiche) => magasin.put(fiche)));
    });
  }
  return { ms: performance.now() - debut };
}

/** One PBKDF2-HMAC-SHA-256 derivation of 600,000 iterations through WebCrypto, alone. */
async function derivationSeule(): Promise<{ ms: number; occupation: Occupation }> {
  const { ms, occupation } = await surveiller(async () => {
    const secret = await crypto.subtle.importKey('raw', new TextEncoder().encode('phrase de mesure'), 'PBKDF2', false, ['deriveBits']);
    const sel = crypto.getRandomValues(new Uint8Array(16));
    return crypto.subtle.deriveBits({ name: 'PBKDF2', hash: 'SHA-256', salt: sel, iterations: 600_000 }, secret, 256);
  });
  return { ms, occupation };
}

let enveloppe = '';

async function exporter(logoDataUrl: string, phrase: string): Promise<{ ms: number; octets: number; occupation: Occupation }> {
  const structure = { ...structureParDefaut(), logoDataUrl, afficherLogo: true };
  const { ms, resultat, occupation } = await surveiller(() => exporterSauvegarde(structure, phrase));
  if (!resultat.ok || !dernierFichier) throw new Error(resultat.message);
  enveloppe = await dernierFichier.text();
  return { ms, octets: dernierFichier.size, occupation };
}

/**
 * The export's steps one by one, as exporterSauvegarde chains them (each step's main-thread time shows
 * which one keeps the page busy): reading the tables into the payload, deriving and encrypting, writing
 * the envelope's text, its Base64 for the bridge, and the browser's decoding of it for the download.
 */
async function etapesExport(logoDataUrl: string, phrase: string): Promise<Record<string, number>> {
  const structure = { ...structureParDefaut(), logoDataUrl, afficherLogo: true };
  const etapes: Record<string, number> = {};
  let debut = performance.now();
  const noter = (nom: string) => {
    const instant = performance.now();
    etapes[nom] = instant - debut;
    debut = instant;
  };
  const chargeUtile = await construireChargeUtile(structure);
  noter('chargeUtile');
  const enveloppeObjet = await chiffrerSauvegarde(chargeUtile, phrase);
  noter('chiffrement');
  const texte = texteEnveloppe(enveloppeObjet);
  noter('texte');
  const base64 = texteVersBase64(texte);
  noter('base64');
  base64VersOctets(base64);
  noter('telechargement');
  return etapes;
}

/** The restore's steps one by one, as restaurerDepuisTexte chains them: parsing the file, deriving and decrypting, writing. */
async function etapesRestauration(phrase: string): Promise<Record<string, number>> {
  const etapes: Record<string, number> = {};
  let debut = performance.now();
  const noter = (nom: string) => {
    const instant = performance.now();
    etapes[nom] = instant - debut;
    debut = instant;
  };
  const lue: unknown = JSON.parse(enveloppe);
  noter('lecture');
  const chargeUtile = await dechiffrerSauvegarde(lue, phrase);
  noter('dechiffrement');
  await restaurerSauvegarde(chargeUtile, 'mesure');
  noter('ecriture');
  return etapes;
}

async function restaurer(phrase: string): Promise<{ ms: number; tables: number; fiches: number; occupation: Occupation }> {
  const { ms, resultat, occupation } = await surveiller(() => restaurerDepuisTexte(enveloppe, phrase, 'mesure'));
  return { ms, tables: resultat.tables, fiches: resultat.fiches, occupation };
}

declare global {
  interface Window {
    mesures: Record<string, (...args: never[]) => Promise<unknown>>;
  }
}

window.mesures = { repartir, remplir, derivationSeule, exporter, etapesExport, restaurer, etapesRestauration };
