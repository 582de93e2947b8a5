// The foot of the team screen: export a sync package, import one (with its preview first), and the
// message of the last sync action.

import { useEffect } from 'react';
import { useRetour } from '../../ui';
import { Icone } from '../../ui';
import { effacerAnnonceSync, useAnnonceSync } from './annonceSync';
import { DialogueApercuImport } from './DialogueApercuImport';
import { usePaquetsSync } from './usePaquetsSync';
import '../../styles/sync.css';

interface Proprietes {
  /** The signed-in identifier, for the journal. */
  utilisateur: string;
  /** Business records changed: the frame recounts its counters. */
  surDonneesModifiees(): void;
}

export function BoutonsPaquetsSync({ utilisateur, surDonneesModifiees }: Proprietes) {
  const paquets = usePaquetsSync(utilisateur, surDonneesModifiees);
  const annonce = useAnnonceSync();
  useRetour(paquets.apercu !== null, paquets.annuler);
  // A new visit of the screen starts without the message of an earlier one.
  useEffect(() => effacerAnnonceSync(), []);

  return (
    <div className="velmor-carte velmor-sync-paquets">
      <h2>Paquets de synchronisation</h2>
      <p className="velmor-sync-paquets-aide">
        Échangez vos fiches et suppressions avec une autre installation qui ne partage pas votre réseau.
      </p>
      <div className="velmor-sync-paquets-actions">
        <button type="button" className="velmor-bouton" data-testid="btn-exporter-paquet-sync" disabled={paquets.occupe} onClick={() => void paquets.exporter()}>
          <Icone nom="exporter" taille={18} />
          Exporter paquet sync (.json)
        </button>
        <label className={`velmor-bouton velmor-sync-fichier${paquets.occupe ? ' inactif' : ''}`} data-testid="label-importer-paquet-sync">
          <Icone nom="importer" taille={18} />
          Importer paquet sync (.json)
          <input
            type="file"
            className="velmor-espace-masque"
            accept="application/json"
            disabled={paquets.occupe}
            data-testid="input-importer-paquet-sync"
            onChange={(evenement) => {
              const fichier = evenement.target.files?.[0];
              // Emptied at once, so that choosing the same file again reads it again.
              evenement.target.value = '';
              if (fichier) void paquets.choisirFichier(fichier);
            }}
          />
        </label>
      </div>
      {annonce.texte !== '' && (
        <div className={`velmor-sync-message${annonce.echec ? ' echec' : ''}`} role="status" data-testid="message-paquets-sync">
          {annonce.texte}
        </div>
      )}
      {paquets.apercu && (
        <DialogueApercuImport apercu={paquets.apercu} enCours={paquets.occupe} surAppliquer={() => void paquets.appliquer()} surAnnuler={paquets.annuler} />
      )}
    </div>
  );
}
