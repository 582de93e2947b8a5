// The list view of the workspace: heading and count, tool bar, information banner, KPI cards, search
// bar, selection bar, the alignment toolbar while that mode is on, then the table or the empty state
// that stands for it (or, for the post calendar, its month or week). The alignment mode works on the
// desktop table: a phone, or the post calendar's month or week, shows it while the mode is on.

import type { ReactNode } from 'react';
import { compterPersonnalisations, type MiseEnPageTableau } from '../../documents';
import { champStatut, type DefinitionModule, type Fiche } from '../../core';
import { BarreAlignement } from './BarreAlignement';
import { BarreOutils } from './BarreOutils';
import { CartesIndicateurs } from './CartesIndicateurs';
import type { DroitsEspace } from '../contexte';
import { FILTRE_TOUS } from './recherche';
import { useCibleFocus, type CibleFocus } from '../retourFocus';
import { TableFiches } from './TableFiches';
import { MESSAGES_ESPACE, texteAucunElement, texteIndicateursHorsExemples, texteNombreElements, texteSelection } from '../textes';
import type { ActionsDocuments } from '../actions/useActionsDocuments';
import type { EchangeCsv } from '../actions/useEchangeCsv';
import type { Liste } from './useListe';
import type { MenusListe } from './useMenusListe';
import type { ModeAlignement } from './useModeAlignement';
import type { Selection } from './useSelection';

interface Proprietes {
  module: DefinitionModule;
  droits: DroitsEspace;
  devise: string;
  telephone: boolean;
  /** The loaded records; null while the first read runs. */
  fiches: readonly Fiche[] | null;
  liste: Liste;
  selection: Selection;
  menus: MenusListe;
  csv: EchangeCsv;
  documents: ActionsDocuments;
  /** The module's table layout, and the list's alignment mode that edits it. */
  miseEnPage: MiseEnPageTableau;
  alignement: ModeAlignement;
  /** The progress and message banner, drawn under the tool bar. */
  bandeau: ReactNode;
  /** A module's own action beside the heading (the contracts' monthly client report). */
  actionEntete?: ReactNode;
  /** The post calendar's switch between the list and its month or week, drawn above the records. */
  selecteurVue?: ReactNode;
  /** The calendar drawn instead of the table once the records are read; absent: the table. */
  calendrier?: ReactNode;
  /** Opens the empty form, from the "+" button or from the empty list's "Créer le premier élément". */
  surNouveau(depuis: Extract<CibleFocus, 'ajouter' | 'premier-element'>): void;
  surOuvrir(fiche: Fiche): void;
  surModifier(fiche: Fiche): void;
  surSupprimer(ids: string[], nom: string): void;
}

export function VueListe(p: Proprietes) {
  const { module, droits, telephone, fiches, liste, selection, menus, documents, miseEnPage, alignement } = p;
  const { listees } = liste;
  const statut = champStatut(module);
  const choisis = selection.ids;
  const cibleAjouter = useCibleFocus('ajouter');
  const ciblePremier = useCibleFocus('premier-element');
  const cibleRecherche = useCibleFocus('recherche');

  const corps =
    fiches === null ? (
      <p className="velmor-espace-vide" role="status">
        {MESSAGES_ESPACE.chargement}
      </p>
    ) : p.calendrier && !alignement.actif ? (
      p.calendrier
    ) : fiches.length === 0 ? (
      <div className="velmor-espace-vide">
        <p>{texteAucunElement(module)}</p>
        {droits.peutEcrire && (
          <button type="button" ref={ciblePremier} className="velmor-bouton velmor-bouton-primaire" onClick={() => p.surNouveau('premier-element')}>
            Créer le premier élément
          </button>
        )}
      </div>
    ) : listees.length === 0 ? (
      <div className="velmor-espace-vide">
        <p>{MESSAGES_ESPACE.aucunResultat}</p>
        <button type="button" className="velmor-bouton" onClick={liste.effacerFiltres}>
          Effacer les filtres
        </button>
      </div>
    ) : (
      <TableFiches
        module={module}
        listees={listees}
        selection={choisis}
        tri={liste.tri}
        droits={droits}
        devise={p.devise}
        defilementInitial={liste.defilement}
        conteneur={liste.conteneur}
        surTri={liste.trierPar}
        surSelection={selection.choisir}
        surOuvrir={p.surOuvrir}
        variante={
          telephone && !alignement.actif
            ? { type: 'telephone', surActions: menus.ouvrirMenuLigne }
            : {
                type: 'bureau',
                surToutSelectionner: selection.basculerTout,
                surModifier: p.surModifier,
                alignement: { miseEnPage, actif: alignement.actif, cible: alignement.cible, cibler: alignement.cibler },
              }
        }
      />
    );

  return (
    <>
      <header className="velmor-espace-entete">
        <h2>{module.nom}</h2>
        <p className="velmor-espace-compte">{fiches === null ? '' : texteNombreElements(listees.length, liste.exemples, !droits.peutEcrire)}</p>
        {p.actionEntete}
      </header>
      <BarreOutils
        module={module}
        documents={documents}
        alignement={{ actif: alignement.actif, nombre: compterPersonnalisations(miseEnPage), basculer: alignement.basculer }}
        peutImporter={droits.peutEcrire}
        importEnCours={p.csv.progression !== null}
        nombreListees={listees.length}
        telephone={telephone}
        ouverte={menus.outilsOuverts}
        surBasculer={menus.basculerOutils}
        surImporter={(fichier) => void p.csv.importer(fichier)}
        surExporter={() => void p.csv.exporter(listees)}
      />
      {p.bandeau}
      <CartesIndicateurs cartes={liste.cartes} note={texteIndicateursHorsExemples(listees.length, liste.exemples)} telephone={telephone} />
      <div className="velmor-recherche">
        <input
          ref={cibleRecherche}
          type="search"
          placeholder="Rechercher…"
          aria-label={`Rechercher dans ${module.nom}`}
          data-testid={`recherche-${module.id}`}
          value={liste.recherche}
          onChange={(evenement) => liste.changerRecherche(evenement.target.value)}
        />
        {statut && (
          <select
            aria-label="Filtrer par statut"
            data-testid={`filtre-${module.id}`}
            value={liste.filtre}
            onChange={(evenement) => liste.changerFiltre(evenement.target.value)}
          >
            <option value={FILTRE_TOUS}>Tous</option>
            {(statut.options ?? []).map((option) => (
              <option key={option} value={option}>
                {option}
              </option>
            ))}
          </select>
        )}
        {droits.peutEcrire && (
          <button
            ref={cibleAjouter}
            type="button"
            className="velmor-bouton velmor-bouton-primaire velmor-bouton-ajouter"
            aria-label={`Ajouter ${module.objetCentral}`}
            title={`Ajouter ${module.objetCentral}`}
            data-testid={`ajouter-${module.id}`}
            onClick={() => p.surNouveau('ajouter')}
          >
            +
          </button>
        )}
      </div>
      {choisis.size > 0 && (
        <div className="velmor-barre-selection">
          {droits.peutSupprimer && (
            <button type="button" className="velmor-bouton velmor-bouton-destructif" onClick={() => p.surSupprimer([...choisis], texteSelection(choisis.size))}>
              {`Supprimer (${choisis.size})`}
            </button>
          )}
          <button
            type="button"
            className="velmor-bouton"
            disabled={!documents.pdfSelection.disponible}
            onClick={() => documents.pdfSelection.lancer([...choisis])}
          >
            Exporter PDF sélection
          </button>
        </div>
      )}
      {alignement.actif && <BarreAlignement module={module} miseEnPage={miseEnPage} mode={alignement} />}
      {p.selecteurVue}
      {corps}
    </>
  );
}
