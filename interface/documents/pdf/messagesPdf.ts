// What the module's information box says after a PDF export or a blank form.

import { signalerEchec } from '../../bridge';
import { libelleOrientation } from '../mise-en-page/geometrie';

interface ResultatAnnonce {
  ok?: boolean;
  message?: string;
  remarques?: readonly string[];
}

function annoncer(resultat: ResultatAnnonce, orientation: string, succes: string, echec: string): string {
  const libelle = libelleOrientation(orientation);
  const principal = resultat.message ? resultat.message + ' (' + libelle + ')' : resultat.ok ? succes + ' (' + libelle + ').' : echec;
  return [principal, ...(resultat.remarques ?? [])].join(' ');
}

/** The saver's message with the orientation, any image left out, or what stopped the export. */
export function messageExport(resultat: ResultatAnnonce | Error, orientation: string): string {
  if (resultat instanceof Error) return 'Erreur export PDF : ' + signalerEchec('Export PDF', resultat);
  return annoncer(resultat, orientation, 'Export PDF terminé', "Échec de l'export PDF.");
}

export function messageFicheVierge(resultat: ResultatAnnonce | Error, orientation: string): string {
  if (resultat instanceof Error) return 'Erreur export PDF : ' + signalerEchec('Fiche vierge PDF', resultat);
  return annoncer(resultat, orientation, 'Fiche vierge PDF générée', 'Échec fiche vierge.');
}
