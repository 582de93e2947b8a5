// The two entry points of the encrypted backup, placed on the settings screen: export, and the file
// picker of the restore, which opens the passphrase dialog with the chosen file's text.

import { BoutonFichier, Icone, useRetour } from '../../ui';
import { FenetreSauvegarde } from './FenetreSauvegarde';
import { useSauvegarde, type ProprietesSauvegarde } from './useSauvegarde';
import './sauvegarde.css';

export function BoutonsSauvegarde(proprietes: ProprietesSauvegarde) {
  const sauvegarde = useSauvegarde(proprietes);
  // A back request closes the dialog as "Annuler" does (and, like it, not while the work runs).
  useRetour(sauvegarde.mode !== null, sauvegarde.annuler, 'phrase-secrete');

  return (
    <div className="velmor-sauvegarde-actions">
      <button type="button" className="velmor-bouton velmor-bouton-primaire" data-testid="btn-exporter-sauvegarde" onClick={sauvegarde.ouvrirExport}>
        <Icone nom="exporter" taille={18} />
        Exporter sauvegarde AES-256-GCM
      </button>
      <BoutonFichier
        libelle="Restaurer sauvegarde"
        accept="application/json,.json"
        testId="input-restaurer-sauvegarde"
        surFichier={(fichier) => void sauvegarde.choisirFichier(fichier)}
      />
      {sauvegarde.mode !== null && (
        <FenetreSauvegarde
          mode={sauvegarde.mode}
          phrase={sauvegarde.phrase}
          erreur={sauvegarde.erreur}
          occupe={sauvegarde.occupe}
          surSaisie={sauvegarde.saisirPhrase}
          surConfirmer={() => void sauvegarde.confirmer()}
          surAnnuler={sauvegarde.annuler}
        />
      )}
    </div>
  );
}
