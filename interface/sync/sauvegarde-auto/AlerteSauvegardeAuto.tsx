// The home dashboard's alert while the last automatic backup failed: shown until a later one succeeds
// (or the backups are turned off), across restarts.

import { Icone } from '../../ui/Icone';
import { useEtatSauvegardeAuto } from './etat';
import { alerteAccueil } from './messages';
import './sauvegarde-auto.css';

export function AlerteSauvegardeAuto() {
  const { echec } = useEtatSauvegardeAuto();
  if (!echec) return null;
  return (
    <p className="velmor-alerte-sauvegarde-auto" role="alert" data-testid="alerte-sauvegarde-auto">
      <Icone nom="alerte" />
      <span>{alerteAccueil(echec.instant, echec.raison)}</span>
    </p>
  );
}
