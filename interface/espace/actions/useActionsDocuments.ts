// The document actions the workspace offers: the orientations of list and record documents, the A4
// preview, the blank form, printing and PDF, from the tool bar, the selection bar, the record sheet and a
// row's action sheet. This hook is the one place that makes them work: the controls only read what it
// gives, and the viewer (ApercuEspace) draws the preview it holds.
//
// Orientations are the device's preferences (stored at each change). The list remembers whether its
// orientation was changed during this visit of the module: only then does the blank form follow it,
// otherwise the blank form keeps its own stored orientation.
//
// Every document is built afresh from the records and the module's current table layout. The result of
// an export or a print is the banner's message; while an export or a print runs, its buttons are
// disabled, so a second click cannot start a second one.

import { useMemo, useRef, useState } from 'react';
import { structureParDefaut, type Structure, type DefinitionModule, type Fiche } from '../../core';
import {
  type MiseEnPageTableau,
  lireOrientation,
  memoriserOrientation,
  chargerDocumentsEspace,
  type DocumentsEspace,
  type ContexteDocument,
  messageExport,
  messageFicheVierge,
  messageImpression,
  type Orientation,
} from '../../documents';
import type { ContexteEspace } from '../contexte';
import type { SuitesAction } from './suitesAction';

/** One action as its control shows it. */
export interface ActionDocument<Arguments extends unknown[] = []> {
  /** False while the action cannot run: its control is disabled. */
  disponible: boolean;
  lancer(...args: Arguments): void;
}

/** The orientation selector of one kind of document. */
export interface ChoixOrientation {
  valeur: Orientation;
  changer(orientation: Orientation): void;
}

/** The open A4 preview: what it shows and how it was asked for. */
export interface Apercu {
  titre: string;
  fiches: readonly Fiche[];
  type: 'fiche' | 'liste';
  orientation: Orientation;
}

export interface ActionsDocuments {
  // Tool bar: list documents.
  orientationListe: ChoixOrientation;
  apercuListe: ActionDocument;
  ficheVierge: ActionDocument;
  // Selection bar.
  pdfSelection: ActionDocument<[ids: readonly string[]]>;
  // Record sheet.
  orientationFiche: ChoixOrientation;
  apercuFiche: ActionDocument<[fiche: Fiche]>;
  imprimerFiche: ActionDocument<[fiche: Fiche]>;
  pdfFiche: ActionDocument<[fiche: Fiche]>;
  // A row's action sheet.
  apercuLigne: ActionDocument<[fiche: Fiche]>;
  imprimerLigne: ActionDocument<[fiche: Fiche]>;
  // The open preview and its own actions.
  apercu: Apercu | null;
  /** What the preview builds its request from: the module, its current layout, the profile (a new value only when one of them changes). */
  contexteDocument: ContexteDocument;
  fermerApercu(): void;
  orienterApercu(orientation: Orientation): void;
  imprimerApercu(): Promise<void>;
  exporterApercu(ouvrirApres: boolean): Promise<void>;
}

interface Entrees {
  module: DefinitionModule;
  contexte: Pick<ContexteEspace, 'devise' | 'nomOrganisme' | 'structure'>;
  miseEnPage: MiseEnPageTableau;
  /** The records the list shows now, in their order. */
  listees: readonly Fiche[];
  telephone: boolean;
  horloge: () => Date;
  suites: Pick<SuitesAction, 'annoncerReussite' | 'annoncerEchec'>;
  /** Clears the banner: every action the user starts owns the next message. */
  effacerMessage(): void;
}

/** The ticked records are all hidden by the search or the filter: there is nothing to export. */
export const MESSAGE_SELECTION_MASQUEE = "Aucun élément sélectionné n'est affiché : effacez la recherche ou les filtres pour les exporter.";

type Travail = 'export' | 'impression' | 'vierge';

/** The organisation profile of the documents; a shell that gives none still gets a named letterhead. */
function structureDocuments(contexte: Entrees['contexte']): Structure {
  return contexte.structure ?? { ...structureParDefaut(), nomOrganisme: contexte.nomOrganisme, devise: contexte.devise };
}

export function useActionsDocuments({ module, contexte, miseEnPage, listees, telephone, horloge, suites, effacerMessage }: Entrees): ActionsDocuments {
  const [orientationListe, setOrientationListe] = useState(() => lireOrientation('liste'));
  const [orientationFiche, setOrientationFiche] = useState(() => lireOrientation('fiche'));
  const listeChangee = useRef(false);
  const [apercu, setApercu] = useState<Apercu | null>(null);
  const [travaux, setTravaux] = useState<ReadonlySet<Travail>>(new Set());
  // The state above reaches the buttons one drawing late; this guard stops a double click at once.
  const enCours = useRef(new Set<Travail>());

  const { structure, nomOrganisme, devise } = contexte;
  const contexteDocument = useMemo<ContexteDocument>(
    () => ({ module, miseEnPage, structure: structureDocuments({ structure, nomOrganisme, devise }), devise }),
    [module, miseEnPage, structure, nomOrganisme, devise],
  );
  const demande = (documents: DocumentsEspace, fiches: readonly Fiche[], titre: string, orientation: Orientation, type: 'fiche' | 'liste') =>
    documents.construireDemandeDocument(contexteDocument, [...fiches], titre, orientation, type);

  /**
   * Runs one job at a time of its kind, once the document functions are loaded, its result (or its
   * failure, a failed load included) as the banner's message.
   */
  const executer = async <R extends { ok: boolean }>(
    travail: Travail,
    operation: (documents: DocumentsEspace) => Promise<R>,
    message: (resultat: R | Error) => string,
  ) => {
    if (enCours.current.has(travail)) return;
    enCours.current.add(travail);
    setTravaux(new Set(enCours.current));
    effacerMessage();
    try {
      const resultat = await operation(await chargerDocumentsEspace());
      (resultat.ok ? suites.annoncerReussite : suites.annoncerEchec)(message(resultat));
    } catch (erreur) {
      suites.annoncerEchec(message(erreur instanceof Error ? erreur : new Error(String(erreur))));
    } finally {
      enCours.current.delete(travail);
      setTravaux(new Set(enCours.current));
    }
  };

  const exporter = (fiches: readonly Fiche[], titre: string, orientation: Orientation, type: 'fiche' | 'liste', ouvrirApres = false) =>
    executer(
      'export',
      (documents) =>
        documents.exporterPdf(
          demande(documents, fiches, titre, orientation, type),
          documents.nomFichierExport(module.id, orientation, horloge().getTime()),
          ouvrirApres,
        ),
      (resultat) => messageExport(resultat, orientation),
    );

  const imprimer = (fiches: readonly Fiche[], titre: string, orientation: Orientation, type: 'fiche' | 'liste') =>
    executer(
      'impression',
      (documents) => documents.imprimerDocument(demande(documents, fiches, titre, orientation, type)),
      (resultat) => messageImpression(resultat, orientation),
    );

  const ouvrirApercu = (nouveau: Apercu) => {
    effacerMessage();
    setApercu(nouveau);
  };
  const apercuFiche = (fiche: Fiche) => ouvrirApercu({ titre: module.objetCentral, fiches: [fiche], type: 'fiche', orientation: orientationFiche });

  /** Stores the kind's orientation and re-orients an open preview of the same kind. */
  const orienter = (type: 'fiche' | 'liste', orientation: Orientation) => {
    memoriserOrientation(type, orientation);
    if (type === 'liste') {
      setOrientationListe(orientation);
      listeChangee.current = true;
    } else {
      setOrientationFiche(orientation);
    }
    setApercu((ouvert) => (ouvert?.type === type ? { ...ouvert, orientation } : ouvert));
  };

  const exportLibre = !travaux.has('export');
  const impressionLibre = !travaux.has('impression');

  return {
    orientationListe: { valeur: orientationListe, changer: (orientation) => orienter('liste', orientation) },
    apercuListe: {
      disponible: listees.length > 0,
      lancer: () => {
        if (listees.length > 0) ouvrirApercu({ titre: `État — ${module.nom}`, fiches: listees, type: 'liste', orientation: orientationListe });
      },
    },
    ficheVierge: {
      disponible: !travaux.has('vierge'),
      lancer: () => {
        const orientation = listeChangee.current ? orientationListe : undefined;
        void executer(
          'vierge',
          (documents) => documents.genererFicheVierge(module, contexteDocument.structure, orientation),
          // Without an orientation from the list, the blank form took its own stored one.
          (resultat) => messageFicheVierge(resultat, orientation ?? lireOrientation('vierge')),
        );
      },
    },
    pdfSelection: {
      disponible: exportLibre,
      lancer: (ids) => {
        // Only the ticked records the list shows: a ticked record hidden by the search stays out.
        const choisis = new Set(ids);
        const fiches = listees.filter((fiche) => choisis.has(String(fiche.id)));
        if (fiches.length > 0) void exporter(fiches, `${module.nom} — Sélection`, orientationListe, 'liste');
        else suites.annoncerEchec(MESSAGE_SELECTION_MASQUEE);
      },
    },
    orientationFiche: { valeur: orientationFiche, changer: (orientation) => orienter('fiche', orientation) },
    apercuFiche: { disponible: true, lancer: apercuFiche },
    imprimerFiche: { disponible: impressionLibre, lancer: (fiche) => void imprimer([fiche], module.objetCentral, orientationFiche, 'fiche') },
    // On a phone the sheet's "PDF interne" opens the preview, where the PDF can be saved or shared.
    pdfFiche: {
      disponible: telephone || exportLibre,
      lancer: (fiche) => (telephone ? apercuFiche(fiche) : void exporter([fiche], module.objetCentral, orientationFiche, 'fiche')),
    },
    apercuLigne: { disponible: true, lancer: apercuFiche },
    imprimerLigne: { disponible: impressionLibre, lancer: (fiche) => void imprimer([fiche], module.objetCentral, orientationFiche, 'fiche') },
    apercu,
    contexteDocument,
    fermerApercu: () => setApercu(null),
    orienterApercu: (orientation) => {
      if (apercu) orienter(apercu.type, orientation);
    },
    imprimerApercu: async () => {
      if (apercu) await imprimer(apercu.fiches, apercu.titre, apercu.orientation, apercu.type);
    },
    exporterApercu: async (ouvrirApres) => {
      if (apercu) await exporter(apercu.fiches, apercu.titre, apercu.orientation, apercu.type, ouvrirApres);
    },
  };
}
