// The workspace's banners: the progress of a running CSV import, and the information message with its
// "Fermer" button. Shown under the tool bar on the list, under the contextual bar in a sub-view.

import { BandeauMessage, type Annonce } from '../ui';
import type { ProgressionImport } from './actions/useEchangeCsv';

interface Proprietes {
  progression: ProgressionImport | null;
  annonce: Annonce | null;
  surFermer(): void;
}

export function BandeauEspace({ progression, annonce, surFermer }: Proprietes) {
  return (
    <>
      {progression && (
        <div className="velmor-bandeau velmor-progression" role="status">
          <span>{progression.total > 0 ? `Import CSV en cours : ${progression.faites} / ${progression.total} ligne(s)…` : 'Lecture du fichier CSV…'}</span>
          <progress max={progression.total || 1} value={progression.faites} />
        </div>
      )}
      <BandeauMessage annonce={annonce} testId="message-info-module" fermeture={{ surFermer, libelle: 'Fermer le message', plat: true }} />
    </>
  );
}
