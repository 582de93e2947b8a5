// The list's tool bar: CSV import and export, and the document tools. On phones it is a drawer opened
// by "Outils"; choosing a tool closes it.

import type { DefinitionModule } from '../../core';
import { SelecteurOrientation } from '../../documents';
import { BoutonFichier, Icone } from '../../ui';
import type { ActionsDocuments } from '../actions/useActionsDocuments';
import '../../styles/espace-outils.css';

/** The "Alignement" toggle of the tool bar. */
export interface BasculeAlignement {
  actif: boolean;
  /** Customisations of the module's table layout, shown in brackets when there are any. */
  nombre: number;
  basculer(): void;
}

interface Proprietes {
  module: DefinitionModule;
  documents: ActionsDocuments;
  alignement: BasculeAlignement;
  peutImporter: boolean;
  importEnCours: boolean;
  nombreListees: number;
  telephone: boolean;
  ouverte: boolean;
  surBasculer(): void;
  surImporter(fichier: File): void;
  surExporter(): void;
}

export function BarreOutils({
  module,
  documents,
  alignement,
  peutImporter,
  importEnCours,
  nombreListees,
  telephone,
  ouverte,
  surBasculer,
  surImporter,
  surExporter,
}: Proprietes) {
  const fermerSiTelephone = () => {
    if (telephone && ouverte) surBasculer();
  };
  const outils = (
    <div className="velmor-outils" role="toolbar" aria-label="Outils de la liste">
      {peutImporter && (
        <BoutonFichier
          libelle="Importer CSV"
          accept=".csv,text/csv"
          testId={`csv-import-${module.id}`}
          inactif={importEnCours}
          surFichier={(fichier) => {
            fermerSiTelephone();
            surImporter(fichier);
          }}
        />
      )}
      <button
        type="button"
        className="velmor-bouton"
        data-testid={`csv-export-${module.id}`}
        disabled={nombreListees === 0}
        onClick={() => {
          fermerSiTelephone();
          surExporter();
        }}
      >
        <Icone nom="exporter" taille={18} />
        CSV
      </button>
      <SelecteurOrientation
        compact
        type="liste"
        prefixe="orientation-liste"
        valeur={documents.orientationListe.valeur}
        surChangement={documents.orientationListe.changer}
      />
      <button
        type="button"
        className={alignement.actif ? 'velmor-bouton velmor-bouton-primaire' : 'velmor-bouton'}
        aria-pressed={alignement.actif}
        title="Ajuster l'alignement horizontal, vertical et les marges de chaque cellule du tableau"
        data-testid={`alignement-cellules-${module.id}`}
        onClick={() => {
          fermerSiTelephone();
          alignement.basculer();
        }}
      >
        {alignement.nombre > 0 ? `Alignement (${alignement.nombre})` : 'Alignement'}
      </button>
      <button
        type="button"
        className="velmor-bouton"
        data-testid={`apercu-${module.id}`}
        disabled={!documents.apercuListe.disponible}
        onClick={() => {
          fermerSiTelephone();
          documents.apercuListe.lancer();
        }}
      >
        Aperçu
      </button>
      <button
        type="button"
        className="velmor-bouton"
        data-testid={`fiche-vierge-${module.id}`}
        disabled={!documents.ficheVierge.disponible}
        onClick={() => {
          fermerSiTelephone();
          documents.ficheVierge.lancer();
        }}
      >
        Fiche vierge
      </button>
    </div>
  );
  if (!telephone) return outils;
  return (
    <div className="velmor-outils-tiroir">
      <button type="button" className="velmor-bouton" aria-expanded={ouverte} data-testid="btn-outils-mobile" onClick={surBasculer}>
        {`Outils ${ouverte ? '▴' : '▾'}`}
      </button>
      {ouverte && outils}
    </div>
  );
}
