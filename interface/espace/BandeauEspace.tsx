// The workspace's banners: the progress of a running CSV import, and the information message with its
// "Fermer" button. Shown under the tool bar on the list, under the contextual bar in a sub-view.

import type { ProgressionImport } from './actions/useEchangeCsv';
import type { Annonce } from './useMessage';

interface Proprietes {
  progression: ProgressionImport | null;
  annonce: Annonce | null;
  surFermer(): void;
}

export function BandeauEspace({ progression, annonce, surFermer }: Proprietes) {
  return (
    <>
      {progression && (
        <div className="velmor-progression" role="status">
          <span>
            {progression.total > 0
              ? `Import CSV en cours : ${progression.faites} / ${progression.total} ligne(s)…`
              : 'Lecture du fichier CSV…'}
          </span>
          <progress max={progression.total || 1} value={progression.faites} />
        </div>
      )}
      {annonce && annonce.texte !== '' && (
        <div className={`velmor-bandeau ${annonce.issue}`} role="status" data-testid="message-info-module">
          <span>{annonce.texte}</span>
          <button type="button" className="velmor-bouton-icone" aria-label="Fermer le message" onClick={surFermer}>
            Fermer
          </button>
        </div>
      )}
    </>
  );
}
