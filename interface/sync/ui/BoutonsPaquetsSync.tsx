// The foot of the team screen: export a sync package, import one (with its preview first), and the
// message of the last sync action.

import { useEffect } from 'react';
import { BandeauMessage, BoutonFichier, Icone, useRetour } from '../../ui';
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
  const { annonce, effacer } = paquets.message;
  useRetour(paquets.apercu !== null, paquets.annuler);
  // A new visit of the screen starts without the message of an earlier one.
  useEffect(() => effacer(), [effacer]);

  return (
    <div className="velmor-carte velmor-sync-paquets">
      <h2>Paquets de synchronisation</h2>
      <p className="velmor-sync-paquets-aide">Échangez vos fiches et suppressions avec une autre installation qui ne partage pas votre réseau.</p>
      <div className="velmor-sync-paquets-actions">
        <button
          type="button"
          className="velmor-bouton"
          data-testid="btn-exporter-paquet-sync"
          disabled={paquets.occupe}
          onClick={() => void paquets.exporter()}
        >
          <Icone nom="exporter" taille={18} />
          Exporter paquet sync (.json)
        </button>
        <BoutonFichier
          libelle="Importer paquet sync (.json)"
          accept="application/json"
          testId="input-importer-paquet-sync"
          testIdBouton="label-importer-paquet-sync"
          inactif={paquets.occupe}
          surFichier={(fichier) => void paquets.choisirFichier(fichier)}
        />
      </div>
      <BandeauMessage annonce={annonce} testId="message-paquets-sync" dansCarte />
      {paquets.apercu && (
        <DialogueApercuImport apercu={paquets.apercu} enCours={paquets.occupe} surAppliquer={() => void paquets.appliquer()} surAnnuler={paquets.annuler} />
      )}
    </div>
  );
}
