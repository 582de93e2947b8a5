// The collaborator's session, with no React: the token, the signed-in account, the profile and the tables
// received from the owner's server, the online flag and the offline queue. Screens read it with `lire()`
// and `abonner()`; every change of business data goes through `soumettreChangement`.
//
// Everything runs on the page's one event loop, but awaits interleave: a save can land while the cycle
// replays the queue, and a sign-out while a request is in flight. Hence three rules here: an answer that
// arrives after the session changed is dropped; a replay only removes from the queue the requests it sent
// (a change queued meanwhile stays); snapshots are applied in the order they were asked for.

import { superposerStructure, structureParDefaut, type Structure, type StockageCleValeur, instantIso, uuid, type Fiche } from '../../core';
import { creerMagasin } from '../../ui';
import { fileConflits, messageResolution, type ChoixConflit, type ConflitSync, type ResultatSync, versionDe } from '../../sync';
import { deconnecterServeur, envoyerMutation, lireSnapshot, type ReponseMutation } from './api';
import { ajouterALaFile, ecrireFileHorsLigne, lireFileHorsLigne, retirerRequetesFiche } from './fileHorsLigne';
import { ecrireJeton, lireJeton, retirerJeton } from './jeton';
import {
  ERREUR_RESEAU_SNAPSHOT,
  MESSAGE_CHANGEMENT_REVOQUE,
  MESSAGE_CONFLIT,
  MESSAGE_FILE_IMPOSSIBLE,
  MESSAGE_MIS_EN_BROUILLON,
  MESSAGE_REFUS,
  MESSAGE_REJEU_REVOQUE,
  MESSAGE_SESSION_INACTIVE,
  MESSAGE_SESSION_REVOQUEE,
  messageRefusRejeu,
} from './messages';
import { appliquerFile, tablesRecues } from './tablesCollaborateur';
import type { ComptePublic, RequeteMutation, TablesCollaborateur } from './types';

export interface EtatCollaborateur {
  jeton: string | null;
  /** The signed-in account; null while the join screen shows. */
  compte: ComptePublic | null;
  /** The received profile laid over the defaults. */
  structure: Structure;
  /** The server's module tables with the queue laid over them. */
  tables: TablesCollaborateur;
  /** True after an answer of the server, false after a network failure. */
  enLigne: boolean;
  /** The offline queue as stored, oldest first. */
  file: RequeteMutation[];
  /** Why the join screen shows (revocation, expiry, sign-out); "" at first. */
  messageConnexion: string;
  /**
   * Queued changes the server refused for good when they were replayed, one message each
   * ("Modification hors ligne refusée par l'appareil maître : …"). The user saw them accepted offline,
   * so the shell must say so; `oublierRefusRejeu` clears the list once shown.
   */
  refusRejeu: string[];
}

export interface ResultatChangement {
  ok: boolean;
  fiche?: Fiche;
  message?: string;
  /** The server holds a newer version: the conflict is in `fileConflits`. */
  conflit?: boolean;
}

export interface Changement {
  type: 'upsert' | 'delete';
  table: string;
  record?: Fiche;
  id?: string;
  base_version?: number;
}

export interface ClientCollaborateur {
  /** The current state: the same object until something changes. */
  lire(): EtatCollaborateur;
  abonner(rappel: (etat: EtatCollaborateur) => void): () => void;
  /** With a stored token: reads the snapshot and keeps the session, or forgets the token. */
  demarrer(): Promise<void>;
  /** After the join screen's sign-in (the caller then calls `rafraichirSnapshot`). */
  connexionReussie(jeton: string, compte: ComptePublic, structure?: Record<string, unknown>): void;
  /** Asked while another runs: runs once more after it, so the answer is never older than the call. */
  rafraichirSnapshot(): Promise<void>;
  soumettreChangement(changement: Changement): Promise<ResultatChangement>;
  /** Asked while a replay runs: waits for that replay instead of starting another. */
  rejouerFileHorsLigne(): Promise<void>;
  /** Replays the queue when it holds anything, else refreshes. Asked while a cycle runs: waits for it. */
  cycle(): Promise<void>;
  /** The conflict dialog's choice for a conflict of source "wifi"; on success the conflict leaves the head. */
  resoudreConflitWifi(conflit: ConflitSync, choix: ChoixConflit): Promise<ResultatSync>;
  /** Signs out here at once (the join screen shows `message`), then tells the server. */
  deconnecter(message: string): Promise<void>;
  /** Clears `refusRejeu` once the shell has shown it. */
  oublierRefusRejeu(): void;
}

export interface DependancesClient {
  fetch?: typeof fetch;
  maintenant?: () => Date;
  /** The persistent store holding the offline queue. */
  stockage?: StockageCleValeur | null;
}

function texte(valeur: unknown): string {
  return typeof valeur === 'string' ? valeur : '';
}

export function creerClientCollaborateur(deps: DependancesClient = {}): ClientCollaborateur {
  const f = deps.fetch;
  const maintenant = deps.maintenant ?? (() => new Date());
  // Without `deps.stockage` the queue lives in the page's persistent store.
  const lireFile = () => lireFileHorsLigne(deps.stockage);
  const ecrireFile = (file: readonly RequeteMutation[]) => ecrireFileHorsLigne(file, deps.stockage);

  /** The tables as the server last sent them, before the queue is laid over them. */
  let tablesServeur: TablesCollaborateur = {};
  /** The server's label of those tables ('' until they come, and after a sign-out). */
  let etiquetteDonnees = '';
  const depart: EtatCollaborateur = {
    jeton: null,
    compte: null,
    structure: structureParDefaut(),
    tables: {},
    enLigne: true,
    file: lireFile(),
    messageConnexion: '',
    refusRejeu: [],
  };
  const magasin = creerMagasin(() => depart);
  /** Read again at each use: an await may have let the state change since the last read. */
  const etat = magasin.lire;

  function changer(modification: Partial<EtatCollaborateur>): void {
    magasin.ecrire({ ...etat(), ...modification });
  }

  /** Keeps the queue in memory (already stored by the caller) and shows it over the server's tables. */
  function poserFile(file: RequeteMutation[], autres: Partial<EtatCollaborateur> = {}): void {
    changer({ ...autres, file, tables: etat().compte ? appliquerFile(tablesServeur, file) : etat().tables });
  }

  function deconnecterLocalement(message: string): void {
    retirerJeton();
    tablesServeur = {};
    etiquetteDonnees = '';
    changer({ jeton: null, compte: null, tables: {}, structure: structureParDefaut(), messageConnexion: message, refusRejeu: [] });
  }

  /** False when the session that sent a request was signed out (or replaced) before the answer came. */
  const sessionCourante = (jeton: string) => etat().jeton === jeton;

  async function demarrer(): Promise<void> {
    const jeton = lireJeton();
    if (!jeton) return;
    const reponse = await lireSnapshot(jeton, f);
    if (etat().jeton !== null) return; // signed in through the join screen meanwhile
    if (reponse.ok && reponse.compte) {
      tablesServeur = tablesRecues(reponse.tables ?? {});
      etiquetteDonnees = reponse.tables ? (reponse.etiquette ?? '') : '';
      const file = lireFile();
      changer({
        jeton,
        compte: reponse.compte,
        structure: superposerStructure(reponse.structure),
        tables: appliquerFile(tablesServeur, file),
        file,
        enLigne: true,
        messageConnexion: '',
      });
      return;
    }
    retirerJeton();
    if (reponse.erreur) changer({ messageConnexion: reponse.erreur });
  }

  function connexionReussie(jeton: string, compte: ComptePublic, structure?: Record<string, unknown>): void {
    ecrireJeton(jeton);
    tablesServeur = tablesRecues({});
    etiquetteDonnees = '';
    const file = lireFile();
    changer({
      jeton,
      compte,
      structure: superposerStructure(structure),
      tables: appliquerFile(tablesServeur, file),
      file,
      enLigne: true,
      messageConnexion: '',
      refusRejeu: [],
    });
  }

  async function lireEtAppliquerSnapshot(): Promise<void> {
    const jeton = etat().jeton;
    if (!jeton) return;
    const reponse = await lireSnapshot(jeton, f, etiquetteDonnees);
    if (!sessionCourante(jeton)) return;
    if (reponse.revoque) {
      deconnecterLocalement(reponse.erreur ?? MESSAGE_SESSION_REVOQUEE);
      return;
    }
    if (!reponse.ok) {
      if (etat().enLigne) changer({ enLigne: false });
      return;
    }
    const modification: Partial<EtatCollaborateur> = {};
    if (!etat().enLigne) modification.enLigne = true;
    if (reponse.structure) modification.structure = superposerStructure(reponse.structure);
    // The account comes with every answer: the screens hear of it only when it changed.
    if (reponse.compte && JSON.stringify(reponse.compte) !== JSON.stringify(etat().compte)) modification.compte = reponse.compte;
    if (reponse.tables) {
      tablesServeur = tablesRecues(reponse.tables);
      etiquetteDonnees = reponse.etiquette ?? '';
      modification.tables = appliquerFile(tablesServeur, etat().file);
    }
    if (Object.keys(modification).length > 0) changer(modification);
  }

  let snapshotEnCours: Promise<void> | null = null;
  let snapshotSuivant: Promise<void> | null = null;
  function rafraichirSnapshot(): Promise<void> {
    if (!snapshotEnCours) {
      snapshotEnCours = lireEtAppliquerSnapshot().finally(() => {
        snapshotEnCours = null;
      });
      return snapshotEnCours;
    }
    // A snapshot asked before this call may miss a change just accepted: one more runs after it.
    snapshotSuivant ??= snapshotEnCours.then(() => {
      snapshotSuivant = null;
      return rafraichirSnapshot();
    });
    return snapshotSuivant;
  }

  function requeteDe(changement: Changement): RequeteMutation {
    const requete: RequeteMutation = {
      op_uuid: texte(changement.record?.op_uuid) || uuid(),
      type: changement.type,
      table: changement.table,
      cree_le: instantIso(maintenant()),
    };
    if (changement.record !== undefined) requete.record = changement.record;
    if (changement.id !== undefined) requete.id = changement.id;
    if (changement.base_version !== undefined) requete.base_version = changement.base_version;
    return requete;
  }

  function conflitDe(requete: RequeteMutation, reponse: ReponseMutation): ConflitSync | null {
    if (!reponse.conflit || !reponse.current || !requete.record) return null;
    return { table: requete.table, id: texte(requete.record.id), local: requete.record, distant: reponse.current, source: 'wifi' };
  }

  async function soumettreChangement(changement: Changement): Promise<ResultatChangement> {
    const jeton = etat().jeton;
    if (!jeton) return { ok: false, message: MESSAGE_SESSION_INACTIVE };
    const requete = requeteDe(changement);
    const reponse = await envoyerMutation(requete, false, jeton, f);
    if (!sessionCourante(jeton)) {
      return reponse.ok ? { ok: true, fiche: reponse.record ?? requete.record } : { ok: false, message: MESSAGE_SESSION_INACTIVE };
    }

    if (reponse.revoque) {
      const message = reponse.erreur ?? MESSAGE_CHANGEMENT_REVOQUE;
      deconnecterLocalement(message);
      return { ok: false, message };
    }
    if (reponse.horsLigne) {
      const file = ajouterALaFile(etat().file, requete);
      if (!ecrireFile(file)) {
        changer({ enLigne: false });
        return { ok: false, message: MESSAGE_FILE_IMPOSSIBLE };
      }
      poserFile(file, { enLigne: false });
      return { ok: true, fiche: requete.record, message: MESSAGE_MIS_EN_BROUILLON };
    }
    if (!etat().enLigne) changer({ enLigne: true });
    const conflit = conflitDe(requete, reponse);
    if (conflit) {
      fileConflits.ajouter(conflit);
      return { ok: false, conflit: true, message: MESSAGE_CONFLIT };
    }
    if (reponse.ok) {
      await rafraichirSnapshot();
      return { ok: true, fiche: reponse.record ?? requete.record };
    }
    return { ok: false, message: reponse.erreur ?? MESSAGE_REFUS };
  }

  async function rejouer(): Promise<void> {
    const jeton = etat().jeton;
    if (!jeton) return;
    const aEnvoyer = etat().file;
    if (aEnvoyer.length === 0) return;

    const sorties = new Set<RequeteMutation>();
    const conflits: ConflitSync[] = [];
    const refus: string[] = [];
    let horsLigne = false;
    for (const requete of aEnvoyer) {
      const reponse = await envoyerMutation(requete, false, jeton, f);
      if (!sessionCourante(jeton)) return;
      if (reponse.revoque) {
        // Nothing leaves the stored queue: what was accepted meanwhile is answered as a repeat next time.
        deconnecterLocalement(reponse.erreur ?? MESSAGE_REJEU_REVOQUE);
        return;
      }
      if (reponse.horsLigne) {
        horsLigne = true;
        break;
      }
      // The server is there but takes nothing now (busy, failing): keep this change and the later ones
      // in order, and try again at the next cycle.
      if (reponse.indisponible) break;
      sorties.add(requete);
      const conflit = conflitDe(requete, reponse);
      if (conflit) conflits.push(conflit);
      else if (!reponse.ok) refus.push(messageRefusRejeu(reponse.erreur ?? MESSAGE_REFUS));
    }

    if (sorties.size > 0) {
      // Changes queued while the replay ran are in the state's queue and stay there.
      const restante = etat().file.filter((requete) => !sorties.has(requete));
      ecrireFile(restante);
      poserFile(restante, {
        enLigne: !horsLigne,
        refusRejeu: refus.length ? [...etat().refusRejeu, ...refus] : etat().refusRejeu,
      });
    } else if (etat().enLigne === horsLigne) {
      changer({ enLigne: !horsLigne });
    }
    if (conflits.length) fileConflits.ajouter(...conflits);
    if (!horsLigne) await rafraichirSnapshot();
  }

  let rejeuEnCours: Promise<void> | null = null;
  function rejouerFileHorsLigne(): Promise<void> {
    rejeuEnCours ??= rejouer().finally(() => {
      rejeuEnCours = null;
    });
    return rejeuEnCours;
  }

  let cycleEnCours: Promise<void> | null = null;
  function cycle(): Promise<void> {
    cycleEnCours ??= (etat().file.length > 0 ? rejouerFileHorsLigne() : rafraichirSnapshot()).finally(() => {
      cycleEnCours = null;
    });
    return cycleEnCours;
  }

  async function resoudreConflitWifi(conflit: ConflitSync, choix: ChoixConflit): Promise<ResultatSync> {
    const jeton = etat().jeton;
    if (!jeton) return { ok: false, message: MESSAGE_SESSION_INACTIVE };
    if (choix === 'local') {
      const requete: RequeteMutation = {
        op_uuid: uuid(),
        type: 'upsert',
        table: conflit.table,
        record: conflit.local,
        base_version: versionDe(conflit.distant),
        cree_le: instantIso(maintenant()),
      };
      const reponse = await envoyerMutation(requete, true, jeton, f);
      if (!sessionCourante(jeton)) return { ok: false, message: MESSAGE_SESSION_INACTIVE };
      if (reponse.revoque) {
        const message = reponse.erreur ?? MESSAGE_CHANGEMENT_REVOQUE;
        deconnecterLocalement(message);
        return { ok: false, message };
      }
      // Not sent, or not taken: the conflict stays in the dialog so that the user can choose again.
      if (reponse.horsLigne) {
        changer({ enLigne: false });
        return { ok: false, message: ERREUR_RESEAU_SNAPSHOT };
      }
      if (!reponse.ok) return { ok: false, message: reponse.erreur ?? MESSAGE_REFUS };
    }
    // The settled version supersedes every queued change of this record.
    const file = retirerRequetesFiche(etat().file, conflit.table, conflit.id);
    if (file.length !== etat().file.length) {
      ecrireFile(file);
      poserFile(file);
    }
    await rafraichirSnapshot();
    if (fileConflits.lire()[0] === conflit) fileConflits.retirerPremier();
    return { ok: true, message: messageResolution(conflit.id, choix) };
  }

  async function deconnecter(message: string): Promise<void> {
    const jeton = etat().jeton;
    deconnecterLocalement(message);
    if (jeton) await deconnecterServeur(jeton, f);
  }

  return {
    lire: magasin.lire,
    abonner: magasin.abonner,
    demarrer,
    connexionReussie,
    rafraichirSnapshot,
    soumettreChangement,
    rejouerFileHorsLigne,
    cycle,
    resoudreConflitWifi,
    deconnecter,
    oublierRefusRejeu: () => {
      if (etat().refusRejeu.length) changer({ refusRejeu: [] });
    },
  };
}
