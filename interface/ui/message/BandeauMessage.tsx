// A screen's message banner: the text of the last action's result, marked as a success or a failure when
// the screen knows which, and a "Fermer" button where the user may close it. Read by screen readers as a
// status: it never takes the focus.

import type { Annonce } from './useMessage';
import '../../styles/bandeau.css';

interface Fermeture {
  surFermer(): void;
  /** The button's accessible name, when "Fermer" alone would not say what it closes. */
  libelle?: string;
  /** Drawn flat, like the icon buttons of the bars beside it, rather than framed. */
  plat?: boolean;
}

interface Proprietes {
  annonce: Annonce | null;
  testId: string;
  /** Inside a card the banner takes the page's colour, so that it stands out from the card. */
  dansCarte?: boolean;
  /** Without it the banner has no button: the next action's message replaces it. */
  fermeture?: Fermeture;
}

export function BandeauMessage({ annonce, testId, dansCarte = false, fermeture }: Proprietes) {
  if (!annonce || annonce.texte === '') return null;
  const classes = ['velmor-bandeau', annonce.issue, dansCarte && 'dans-carte'].filter(Boolean).join(' ');
  return (
    <div className={classes} role="status" data-testid={testId}>
      <span>{annonce.texte}</span>
      {fermeture && (
        <button type="button" className={fermeture.plat ? 'velmor-bouton-icone' : 'velmor-bouton'} aria-label={fermeture.libelle} onClick={fermeture.surFermer}>
          Fermer
        </button>
      )}
    </div>
  );
}
