// Two installations that cannot reach each other, each in its own desktop window with its own private
// folders (home, Documents, web data): a contract created on A travels to B in a sync package; both
// change its status; the package from B raises the conflict on A, whose dialog shows both versions; the
// distant one is taken and stored above both versions, and travels back to B. Each side's journal still
// verifies, and importing the same package twice changes nothing the second time.
//
// The package file is read from A's (or B's) Documents folder, where the host wrote it, and handed to the
// other window's file input as a chosen file would be (the native file chooser cannot be driven).
// Pictures of the preview and of the conflict dialog go to build/captures/paquets-sync/.

import { mkdir, readFile, writeFile } from 'node:fs/promises';
import { basename, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';

import { attendreTexte, cliquer, creerProprietaire, saisir, texte } from './actions-fenetre';
import { bancBureau } from './banc-bureau';
import type { SessionFenetre } from './hote-bureau-pilote';

const captures = fileURLToPath(new URL('../build/captures/paquets-sync/', import.meta.url));

const NOM_BASE = 'velmor_com_velmor_studio_cm';
const TABLE = 'contrats_social_media';

async function premierDemarrage(s: SessionFenetre, identifiant: string): Promise<void> {
  await s.redimensionner(1200, 900);
  await creerProprietaire(s, identifiant);
}

/** The text of the package buttons' message box once it matches `attendu`. */
async function messagePaquets(s: SessionFenetre, attendu: RegExp): Promise<string> {
  await s.attendreQue(`${attendu.toString()}.test(document.querySelector('[data-testid="message-paquets-sync"]')?.textContent ?? '')`, 60_000);
  return (await texte(s, 'message-paquets-sync')) ?? '';
}

async function ecranEquipe(s: SessionFenetre): Promise<void> {
  await cliquer(s, 'nav-equipe');
  await s.attendreQue(`document.querySelector('[data-testid="btn-exporter-paquet-sync"]')`, 30_000);
}

/** Exports a package from the team screen; its text as the host wrote it under Documents. */
async function exporter(s: SessionFenetre): Promise<{ nom: string; contenu: string }> {
  await ecranEquipe(s);
  await cliquer(s, 'btn-exporter-paquet-sync');
  const message = await messagePaquets(s, /^Paquet de synchronisation exporté/);
  const chemin = message.split('Fichier enregistré dans : ')[1];
  expect(basename(chemin)).toMatch(/^sync-scp-\d+\.json$/);
  return { nom: basename(chemin), contenu: await readFile(chemin, 'utf8') };
}

/** Chooses the package in the team screen's file input and waits for the preview. */
async function choisirPaquet(s: SessionFenetre, paquet: { nom: string; contenu: string }): Promise<void> {
  await ecranEquipe(s);
  await s.executer(
    `const champ = document.querySelector('[data-testid="input-importer-paquet-sync"]');
     const choix = new DataTransfer();
     choix.items.add(new File([arguments[0]], arguments[1], { type: 'application/json' }));
     champ.files = choix.files;
     champ.dispatchEvent(new Event('change', { bubbles: true }));`,
    paquet.contenu,
    paquet.nom,
  );
  await s.attendreQue(`document.querySelector('[data-testid="apercu-import-sync"]')`, 30_000);
}

/** The preview's counts for the contracts and in total: added, updated, deleted, conflicts. */
async function comptesApercu(s: SessionFenetre): Promise<{ contrats: number[]; total: number[] }> {
  return s.executer(
    `const cellules = (id) => [...document.querySelector('[data-testid="' + id + '"]').querySelectorAll('td')].map((td) => Number(td.textContent));
     return { contrats: cellules('apercu-import-${TABLE}'), total: cellules('apercu-import-total') };`,
  );
}

async function importer(s: SessionFenetre, paquet: { nom: string; contenu: string }): Promise<string> {
  await choisirPaquet(s, paquet);
  await cliquer(s, 'btn-appliquer-import-sync');
  return messagePaquets(s, /^Synchronisation : /);
}

/** The contracts as stored in the window's IndexedDB: id → [version, status, op_uuid]. */
function contratsStockes(s: SessionFenetre): Promise<Record<string, [number, string, string]>> {
  return s.executerAsynchrone(
    `const fin = arguments[arguments.length - 1];
     const ouverture = indexedDB.open(${JSON.stringify(NOM_BASE)});
     ouverture.onsuccess = () => {
       const base = ouverture.result;
       const lecture = base.transaction(${JSON.stringify(TABLE)}).objectStore(${JSON.stringify(TABLE)}).getAll();
       lecture.onsuccess = () => { base.close(); fin(Object.fromEntries(lecture.result.map((f) => [f.id, [f.version_enregistrement, f.statut, f.op_uuid]]))); };
       lecture.onerror = () => fin(null);
     };
     ouverture.onerror = () => fin(null);`,
  );
}

/** Waits until the workspace's banner says `attendu` (the banner also holds an icon and a close button). */
async function messageModule(s: SessionFenetre, attendu: string): Promise<void> {
  await s.attendreQue(`document.querySelector('[data-testid="message-info-module"] span')?.textContent === ${JSON.stringify(attendu)}`);
}

async function creerContrat(s: SessionFenetre): Promise<void> {
  await cliquer(s, 'nav-module1');
  await cliquer(s, 'ajouter-module1');
  await saisir(s, 'champ-nom_client', 'Boutique Kanza');
  await saisir(s, 'champ-quantite', '3');
  await saisir(s, 'champ-prix_unitaire', '90000');
  await saisir(s, 'champ-montant_verse', '100000');
  await cliquer(s, 'bouton-enregistrer');
  await messageModule(s, 'Enregistrement créé avec succès.');
}

async function changerStatut(s: SessionFenetre, statut: string): Promise<void> {
  await cliquer(s, 'nav-module1');
  await cliquer(s, 'modifier-ligne-module1');
  await saisir(s, 'champ-statut', statut);
  await cliquer(s, 'bouton-enregistrer');
  await messageModule(s, 'Modifications enregistrées.');
}

async function journalVerifie(s: SessionFenetre): Promise<string> {
  await cliquer(s, 'nav-journal');
  await cliquer(s, 'btn-verifier-journal');
  await s.attendreQue(`document.querySelector('[data-testid="resultat-journal"]')`);
  return (await texte(s, 'resultat-journal')) ?? '';
}

describe('paquets de synchronisation entre deux installations', () => {
  const bancA = bancBureau('paquets-sync-a');
  const bancB = bancBureau('paquets-sync-b');

  it("fait voyager une fiche, arbitre le conflit des deux changements et ne rejoue rien d'un paquet déjà importé", async () => {
    const a = await bancA.ouvrir();
    const b = await bancB.ouvrir();
    await premierDemarrage(a, 'Mireille');
    await premierDemarrage(b, 'Awa');

    // A → B: the contract arrives on B exactly as stored on A.
    await creerContrat(a);
    const depuisA = await exporter(a);
    expect(JSON.parse(depuisA.contenu).tables[TABLE]).toHaveLength(1);
    await choisirPaquet(b, depuisA);
    expect(await comptesApercu(b)).toEqual({ contrats: [1, 0, 0, 0], total: [1, 0, 0, 0] });
    expect(await contratsStockes(b)).toEqual({});
    await cliquer(b, 'btn-appliquer-import-sync');
    expect(await messagePaquets(b, /^Synchronisation : /)).toBe('Synchronisation : 1 ajouté(s), 0 mis à jour, 0 supprimé(s), 0 conflit(s) à arbitrer.');
    const surA = await contratsStockes(a);
    expect(await contratsStockes(b)).toEqual(surA);
    const [id] = Object.keys(surA);
    const [versionDepart] = surA[id];

    // The same package again changes nothing.
    expect(await importer(b, depuisA)).toBe('Synchronisation : 0 ajouté(s), 0 mis à jour, 0 supprimé(s), 0 conflit(s) à arbitrer.');

    // Both sides change the status: same version number, different contents.
    await changerStatut(a, 'En pause');
    await changerStatut(b, 'Clôturé');
    const depuisB = await exporter(b);
    await choisirPaquet(a, depuisB);
    expect(await comptesApercu(a)).toEqual({ contrats: [0, 0, 0, 1], total: [0, 0, 0, 1] });
    await mkdir(captures, { recursive: true });
    await writeFile(join(captures, 'apercu-import.png'), await a.capture());
    await cliquer(a, 'btn-appliquer-import-sync');
    expect(await messagePaquets(a, /^Synchronisation : /)).toBe('Synchronisation : 0 ajouté(s), 0 mis à jour, 0 supprimé(s), 1 conflit(s) à arbitrer.');

    // The dialog shows both versions; the distant one is taken.
    await a.attendreQue(`document.querySelector('[data-testid="modal-conflits-sync"]')`);
    await attendreTexte(a, 'titre-conflits-sync', 'Conflit de synchronisation (1 restant)');
    const statuts = await a.executer<string[]>(
      `return [...document.querySelector('[data-testid="modal-conflits-sync"] tr[data-champ="statut"]').children].map((c) => c.textContent);`,
    );
    expect(statuts).toEqual(['Statut', 'En pause', 'Clôturé']);
    expect(await texte(a, 'badge-source-conflit')).toBe('Conflit paquet local (.json)');
    await writeFile(join(captures, 'conflit.png'), await a.capture());
    await cliquer(a, 'conflit-prendre-distant');
    await a.attendreQue(`!document.querySelector('[data-testid="modal-conflits-sync"]')`);
    expect(await messagePaquets(a, /^Conflit résolu/)).toBe(`Conflit résolu sur ${id.slice(0, 10)} (version distante appliquée).`);
    const resolu = (await contratsStockes(a))[id];
    expect(resolu.slice(0, 2)).toEqual([versionDepart + 2, 'Clôturé']);

    // A → B again: the resolved version is newer than B's and replaces it.
    const resolution = await exporter(a);
    expect(await importer(b, resolution)).toBe('Synchronisation : 0 ajouté(s), 1 mis à jour, 0 supprimé(s), 0 conflit(s) à arbitrer.');
    expect((await contratsStockes(b))[id]).toEqual(resolu);
    expect(await importer(b, resolution)).toBe('Synchronisation : 0 ajouté(s), 0 mis à jour, 0 supprimé(s), 0 conflit(s) à arbitrer.');

    // Each side's chained journal still verifies, with the resolution and the imports in it.
    expect(await journalVerifie(a)).toMatch(/^Chaîne SHA-256 intacte/);
    expect(await journalVerifie(b)).toMatch(/^Chaîne SHA-256 intacte/);
    const actionsA = await a.executer<string>(`return document.querySelector('[data-testid="ecran-journal"]').textContent;`);
    expect(actionsA).toContain('CONFLIT_RESOLU_DISTANT');
    const actionsB = await b.executer<string>(`return document.querySelector('[data-testid="ecran-journal"]').textContent;`);
    expect(actionsB).toContain('IMPORT_PAQUET_SYNC');
  });
});
