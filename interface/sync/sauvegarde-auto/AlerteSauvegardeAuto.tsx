// The home dashboard's alert while the last automatic backup failed: shown until a later one succeeds
// (or the backups are turned off), across restarts.

import { Icone } from '../../ui';
import { useEtatSauvegardeAuto } from './etat';
import { alerteAccueil } from './messages';
import './sauvegarde-auto.css';

/** `surParametres` opens the settings screen, where the folder is mended. */
export function AlerteSauvegardeAuto({ surParametres }: { surParametres?: () => void }) {
  const { echec } = useEtatSauvegardeAuto();
  if (!echec) return null;
  return (
    <div className="velmor-alerte-sauvegarde-auto" role="alert" data-testid="alerte-sauvegarde-auto">
      <Icone nom="alerte" />
      <span data-testid="texte-alerte-sauvegarde-auto">{alerteAccueil(echec.instant, echec.raison)}</span>
      {surParametres && (
        <button type="button" className="velmor-bouton" data-testid="btn-parametres-alerte-sauvegarde" onClick={surParametres}>
          Ouvrir les paramètres
        </button>
      )}
    </div>
  );
}
