// The two entry points of the encrypted backup, placed on the settings screen: export, and the file
// picker of the restore, which opens the passphrase dialog with the chosen file's text.

import { Icone } from '../../ui';
import { useRetour } from '../../ui';
import { FenetreSauvegarde } from './FenetreSauvegarde';
import { useSauvegarde, type ProprietesSauvegarde } from './useSauvegarde';
import '../../styles/sync.css';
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
      <label className="velmor-bouton velmor-sync-fichier">
        <Icone nom="importer" taille={18} />
        Restaurer sauvegarde
        <input
          type="file"
          className="velmor-espace-masque"
          accept="application/json,.json"
          data-testid="input-restaurer-sauvegarde"
          onChange={(evenement) => {
            const fichier = evenement.target.files?.[0];
            // Emptied at once, so that choosing the same file again reads it again.
            evenement.target.value = '';
            if (fichier) void sauvegarde.choisirFichier(fichier);
          }}
        />
      </label>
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
