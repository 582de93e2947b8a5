// What an import would do, shown before anything is written: per module the records added, updated,
// deleted and the conflicts to settle. "Appliquer" writes, "Annuler" (or Escape) leaves the books as they
// are.

import { moduleParTable } from '../../core';
import { Dialogue } from '../../ui';
import type { ApercuImport, ComptesImport } from '../types';
import '../../styles/sync.css';

interface Proprietes {
  apercu: ApercuImport;
  enCours: boolean;
  surAppliquer(): void;
  surAnnuler(): void;
}

const COLONNES: readonly [keyof ComptesImport, string][] = [
  ['ajoutes', 'Ajoutées'],
  ['remplaces', 'Mises à jour'],
  ['supprimes', 'Supprimées'],
  ['conflits', 'Conflits'],
];

function Cellules({ comptes }: { comptes: ComptesImport }) {
  return (
    <>
      {COLONNES.map(([cle]) => (
        <td key={cle} data-colonne={cle}>
          {comptes[cle]}
        </td>
      ))}
    </>
  );
}

export function DialogueApercuImport({ apercu, enCours, surAppliquer, surAnnuler }: Proprietes) {
  return (
    <Dialogue
      libelle="Aperçu de l'import du paquet de synchronisation"
      testId="apercu-import-sync"
      className="velmor-sync-apercu"
      surFermeture={() => !enCours && surAnnuler()}
    >
      <h2 className="velmor-dialogue-titre">Aperçu de l'import</h2>
      <p className="velmor-sync-apercu-origine">
        {apercu.appareilEmetteur ? `Paquet de l'appareil ${apercu.appareilEmetteur}. ` : ''}
        Rien n'est encore modifié : vérifiez ce que l'import ferait, puis appliquez-le ou annulez.
      </p>
      <div className="velmor-sync-defilement">
        <table className="velmor-sync-apercu-table">
          <thead>
            <tr>
              <th scope="col">Module</th>
              {COLONNES.map(([cle, titre]) => (
                <th key={cle} scope="col">
                  {titre}
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {apercu.modules.map((ligne) => (
              <tr key={ligne.table} data-testid={`apercu-import-${ligne.table}`}>
                <th scope="row" title={ligne.nom}>
                  {moduleParTable(ligne.table)?.nomCourt ?? ligne.nom}
                </th>
                <Cellules comptes={ligne} />
              </tr>
            ))}
          </tbody>
          <tfoot>
            <tr data-testid="apercu-import-total">
              <th scope="row">Total</th>
              <Cellules comptes={apercu.totaux} />
            </tr>
          </tfoot>
        </table>
      </div>
      {apercu.vide && <p data-testid="apercu-import-vide">Ce paquet ne change aucune fiche de cette installation.</p>}
      {apercu.totaux.conflits > 0 && <p>Les conflits seront présentés un par un après l'import : vous choisirez la version à conserver.</p>}
      <div className="velmor-dialogue-actions">
        <button type="button" className="velmor-bouton" data-testid="btn-annuler-import-sync" disabled={enCours} data-focus-initial onClick={surAnnuler}>
          Annuler
        </button>
        <button
          type="button"
          className="velmor-bouton velmor-bouton-primaire"
          data-testid="btn-appliquer-import-sync"
          disabled={enCours}
          onClick={surAppliquer}
        >
          {enCours ? 'Application…' : 'Appliquer'}
        </button>
      </div>
    </Dialogue>
  );
}
