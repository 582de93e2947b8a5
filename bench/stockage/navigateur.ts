// Measurements run inside Chromium against its real IndexedDB, driven by mesurer.mjs. Each function is
// exposed on `window.mesures` and returns figures; nothing here asserts a time.

import { deleteDB, unwrap } from 'idb';
import { appliquerCalculs, catalogueModules } from '../../interface/core/catalogue/catalogue';
import { uuid } from '../../interface/core/identifiants';
import { construireEntree, horodatageSuivant } from '../../interface/core/journal/chaine';
import { EMPREINTE_ORIGINE, empreinteEntree } from '../../interface/core/journal/empreinte';
import { verifierJournal } from '../../interface/core/journal/journal';
import type { EntreeJournal } from '../../interface/core/journal/types';
import { ecrireDansTransaction, fermerBase, ouvrirBase } from '../../interface/core/stockage/base';
import { enregistrerFiche } from '../../interface/core/stockage/enregistrement';
import { lireFiches } from '../../interface/core/stockage/lecture';
import { NOM_BASE, TABLE_JOURNAL } from '../../interface/core/stockage/schema';
import { fusionnerTombstones } from '../../interface/core/stockage/tombstones';
import { lireOperande } from '../../interface/core/catalogue/regles';

const contrats = catalogueModules[0];

/** A plausible contract, different for each n. */
function contrat(n: number): Record<string, unknown> {
  const exemple = contrats.exemples[n % contrats.exemples.length];
  const jour = String((n % 28) + 1).padStart(2, '0');
  const mois = String((n % 12) + 1).padStart(2, '0');
  return appliquerCalculs(contrats, {
    ...exemple,
    numero_contrat: `CON-2026-${String(n).padStart(5, '0')}`,
    date_debut: `${jour}/${mois}/2026`,
    nom_client: `${exemple.nom_client} ${n}`,
    quantite: (n % 6) + 1,
  });
}

async function repartir(): Promise<void> {
  fermerBase();
  await deleteDB(NOM_BASE);
  await ouvrirBase();
}

/** `nombre` upserts of new contract-shaped records, in sequence, into `table`. */
async function upserts(table: string, nombre: number, tombstones: number): Promise<{ ms: number; parSeconde: number }> {
  if (tombstones > 0) {
    await fusionnerTombstones(
      Array.from({ length: tombstones }, (_, i) => ({
        table,
        id: `supprime-${i}`,
        deleted_at: new Date().toISOString(),
        deleted_by: 'mesure',
      })),
    );
  }
  const debut = performance.now();
  for (let n = 0; n < nombre; n++) await enregistrerFiche(table, contrat(n), 'mesure');
  const ms = performance.now() - debut;
  return { ms, parSeconde: (nombre * 1000) / ms };
}

/** Whole-table reads: the first one and the median of five. */
async function lecture(table: string): Promise<{ nombre: number; premiereMs: number; medianeMs: number }> {
  const durees: number[] = [];
  let nombre = 0;
  for (let i = 0; i < 5; i++) {
    const debut = performance.now();
    nombre = (await lireFiches(table)).length;
    durees.push(performance.now() - debut);
  }
  const premiereMs = durees[0];
  durees.sort((a, b) => a - b);
  return { nombre, premiereMs, medianeMs: durees[2] };
}

/** What a list screen does in memory: a text search, a status filter, a date sort, amount totals. */
async function filtrageTri(table: string): Promise<{ retenues: number; total: number; ms: number }> {
  const fiches = await lireFiches(table);
  const debut = performance.now();
  const recherche = 'boutique';
  const retenues = fiches
    .filter((fiche) => fiche.statut !== 'Clôturé')
    .filter((fiche) =>
      contrats.champs.some((champ) =>
        String(fiche[champ.cle] ?? '')
          .toLowerCase()
          .includes(recherche),
      ),
    )
    .map((fiche) => ({ fiche, cleTri: String(fiche.date_debut).split('/').reverse().join('-') }))
    .sort((a, b) => (a.cleTri < b.cleTri ? 1 : a.cleTri > b.cleTri ? -1 : 0))
    .map(({ fiche }) => fiche);
  let total = 0;
  for (const fiche of retenues) total += lireOperande(fiche, 'montant_total');
  const ms = performance.now() - debut;
  return { retenues: retenues.length, total, ms };
}

/** Extends the journal with a valid chain up to `cible` entries, in large transactions. */
async function completerJournal(cible: number): Promise<number> {
  const base = await ouvrirBase();
  let total = await base.count(TABLE_JOURNAL);
  const dernier = await base.transaction(TABLE_JOURNAL).store.index('horodatage').openCursor(null, 'prev');
  let precedent = dernier ? (dernier.value as EntreeJournal).hash_courant : EMPREINTE_ORIGINE;
  let horodatage = dernier ? (dernier.value as EntreeJournal).horodatage : undefined;
  while (total < cible) {
    const lot: EntreeJournal[] = [];
    const taille = Math.min(10_000, cible - total);
    for (let i = 0; i < taille; i++) {
      horodatage = horodatageSuivant(Date.now(), horodatage);
      const entree = construireEntree(uuid(), precedent, horodatage, 'mesure', 'MAJ_PARAMETRES', 'structure', `n=${total + i}`);
      lot.push(entree);
      precedent = entree.hash_courant;
    }
    await ecrireDansTransaction([TABLE_JOURNAL], async (transaction) => {
      const journal = transaction.objectStore(TABLE_JOURNAL);
      await Promise.all(lot.map((entree) => journal.add(entree)));
    });
    total += taille;
  }
  return total;
}

async function verification(): Promise<{ intact: boolean; total: number; premiereMs: number; medianeMs: number }> {
  const durees: number[] = [];
  let resultat = { intact: false, total: 0 };
  for (let i = 0; i < 3; i++) {
    const debut = performance.now();
    resultat = await verifierJournal();
    durees.push(performance.now() - debut);
  }
  const premiereMs = durees[0];
  durees.sort((a, b) => a - b);
  return { ...resultat, premiereMs, medianeMs: durees[1] };
}

// ---- References: the same work done with bare IndexedDB, to tell our cost from the platform's.

function demande<T>(requete: IDBRequest<T>): Promise<T> {
  return new Promise((ok, echec) => {
    requete.onsuccess = () => ok(requete.result);
    requete.onerror = () => echec(requete.error);
  });
}

/** `nombre` bare read-write transactions in sequence, each putting one small entry. */
async function referenceTransactions(nombre: number): Promise<{ parSeconde: number }> {
  const base = await ouvrirBase();
  const brute = unwrap(base);
  const debut = performance.now();
  for (let n = 0; n < nombre; n++) {
    const transaction = brute.transaction('parametres', 'readwrite');
    transaction.objectStore('parametres').put({ cle: `reference-${n}`, valeur: n });
    await new Promise((ok) => (transaction.oncomplete = ok));
  }
  return { parSeconde: (nombre * 1000) / (performance.now() - debut) };
}

/** Bare getAll of a whole table (median of three), and SHA-256 of every journal entry alone. */
async function referenceLecture(table: string): Promise<{ medianeMs: number }> {
  const brute = unwrap(await ouvrirBase());
  const durees: number[] = [];
  for (let i = 0; i < 3; i++) {
    const debut = performance.now();
    await demande(brute.transaction(table).objectStore(table).getAll());
    durees.push(performance.now() - debut);
  }
  return { medianeMs: durees.sort((a, b) => a - b)[1] };
}

async function referenceEmpreintes(): Promise<{ ms: number; nombre: number }> {
  const brute = unwrap(await ouvrirBase());
  const entrees = (await demande(brute.transaction(TABLE_JOURNAL).objectStore(TABLE_JOURNAL).getAll())) as EntreeJournal[];
  const debut = performance.now();
  for (const entree of entrees) empreinteEntree(entree);
  return { ms: performance.now() - debut, nombre: entrees.length };
}

declare global {
  interface Window {
    mesures: Record<string, (...args: never[]) => Promise<unknown>>;
  }
}

window.mesures = {
  repartir,
  upserts,
  lecture,
  filtrageTri,
  completerJournal,
  verification,
  referenceTransactions,
  referenceLecture,
  referenceEmpreintes,
};
